#pragma once

#include "assets/flash/engine/Figure.h"

namespace korvel {

/// What the designer made of single looks: how far each is shifted on the part that holds it, stretched and tilted.
class MovableLooks {
public:
    struct Size {
        std::optional<double> scaleX;
        std::optional<double> scaleY;
        /// Degrees.
        std::optional<double> rotation;
    };

    explicit MovableLooks(Figure& figure) : _figure(figure), _skin(figure.skin()) {}

    /// Replaces everything by a genome's extra looks: {m offsets, s sizes}, both in the order of the skin's list.
    void read(const Value& data);
    Value write() const;
    /// Moves the pivots of the parts' current variants to the stored offsets; due after every turn.
    void applyOffsets();

    Size sizeOf(const QString& name) const { return _sizes.value(name); }
    /// A field is "scaleX", "scaleY", "scaleXY", "rotation", or a coordinate of the look's pivot, "x" or "y".
    double getLooksScale(const QString& name, const QString& field) const;
    /// Also changes the looks that have to match this one.
    void setLooksScale(const QString& name, const QString& field, double value);
    /// Keeps the features of a human face in line with a look that moved.
    void doSymmetryPivots(const QString& name);

private:
    using Field = std::optional<double> Size::*;

    static Field fieldNamed(const QString& field);
    FlashBodyPart* ownerOf(const QString& name) const;
    ClipPtr pivotOf(const QString& name) const;
    void resize(const QString& name, Field field, double value);
    void doSymmetryScalables(const QString& name);
    void applyTilts();
    void saveOffsets();

    Figure& _figure;
    const SkinInfo& _skin;
    QHash<QString, Size> _sizes;
    /// In the order of the skin's list, but maybe fewer.
    std::vector<std::optional<QPointF>> _offsets;
};

} // namespace korvel
