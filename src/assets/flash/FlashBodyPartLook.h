#pragma once

#include "assets/flash/engine/ClipChoice.h"
#include "graphics/Color.h"

#include <QHash>
#include <QList>

#include <array>

namespace korvel {

/// One interchangeable piece of art of a body part. It sorts the children of its clip by the role that their names
/// give them, shows one expression at a time, paints fills by number and places the pupils.
class FlashBodyPartLook {
public:
    static constexpr int NUM_FILLS = 6;

    explicit FlashBodyPartLook(ClipPtr clip);

    const ClipPtr& clip() const { return _clip; }
    /// The number of expressions.
    int getNum() const { return _expressions.size(); }
    void setExpression(int index) { _expressions.show(index); }
    /// The current expression, or the look itself without one.
    const ClipPtr& getMC() const { return _expressions.current() ? _expressions.current() : _clip; }
    /// What `getMC` covers in the coordinates of the part, without the maskers.
    QRectF artBounds() const;

    /// The marker for the part of that name, or else the look's general one.
    ClipPtr getPivot(const QString& name) const;
    ClipPtr getAnchor(const QString& name) const;
    ClipPtr getDrawing(const QString& name) const { return _children.value(name); }
    const std::vector<ClipPtr>& maskers() const { return _maskers; }
    bool onTop() const { return _children.contains("ontop"); }
    bool isLong() const { return _children.contains("long"); }
    bool isFixed() const { return !_children.contains("movable"); }

    void setYOff(double offset) { _clip->setY(_authoredY + offset); }
    double getYOffset() const;

    /// The numbers of the fills that the look has art for.
    QList<int> getColorIndexes() const;
    /// Without a colour the fill shows the art's own.
    void setColor(const std::optional<Color>& color, int fill);
    void showSpecial(bool visible);

    /// Keeps the clips that must not be distorted in proportion inside a part of that scale.
    void updateScale(double partScaleX, double partScaleY);
    void updateMovableScale(double scale);
    /// Without a position the pupils go back to where the art has them.
    void setMovablePos(const std::optional<QPointF>& position);

private:
    struct Fill {
        ClipPtr clip;
        ColorTransform authored;
        bool keepsAlpha;
    };
    struct Pupil {
        ClipPtr clip;
        QPointF authored;
    };

    void sortChild(const ClipPtr& child);
    void scanArt(const VectorClip& art);
    /// Does nothing for null and for a clip that is not named as a fill.
    void addFill(const ClipPtr& clip);

    ClipPtr _clip;
    double _authoredY;
    ClipChoice _expressions;
    QHash<QString, ClipPtr> _children;
    std::array<std::vector<Fill>, NUM_FILLS> _fills;
    std::vector<ClipPtr> _images;
    std::vector<ClipPtr> _specials;
    std::vector<ClipPtr> _maskers;
    std::vector<ClipPtr> _unscaled;
    std::vector<Pupil> _pupils;
};

} // namespace korvel
