#pragma once

#include "assets/flash/FlashBodyPart.h"
#include "assets/flash/SkinInfo.h"

#include <list>

namespace korvel {

/// The parts of a skin on their root clip: which there are, which variant stands for each, and which are hidden.
///
/// The rules of the engine name parts that a skin may lack. Everything here that takes a name allows for that.
class Figure {
public:
    /// The look of a part that the skin lacks.
    static constexpr int NO_LOOK = -1;

    Figure(ClipPtr root, const SkinInfo& skin);

    const SkinInfo& skin() const { return _skin; }
    VectorClip& root() const { return *_root; }
    /// The root's own drawing layer.
    VectorClip& drawing() const { return *_drawing; }

    /// The current variant of every part that the art has, in the order of the skin's list.
    const std::vector<FlashBodyPart*>& parts() const { return _parts; }
    /// The current variant of a part, or null.
    FlashBodyPart* part(const QString& name) const;
    /// The same, but null for a hidden part too.
    FlashBodyPart* shownPart(const QString& name) const;
    bool has(const QString& name) const { return _positions.contains(name); }

    int look(const QString& name) const;
    void setLooks(const QStringList& names, int look);
    /// 0 for a part that does not turn.
    int turn(const QString& name) const;
    double rotation(const QString& name) const;
    void setRotation(const QString& name, double degrees);
    /// The rotation of one part against another, from -180 up to 180.
    double angle(const QString& name, const QString& reference) const;
    /// Where an anchor of a part lies in the coordinates of `frame`, which is a child of the root.
    std::optional<QPointF> getAnchor(const QString& name, const QString& anchor, const VectorClip& frame) const;
    /// The same for the anchor with that number.
    std::optional<QPointF> corner(const QString& name, int number, const VectorClip& frame) const;

    /// Turns this one part, wrapping the turn. A variant that comes into view does so on top. True for a change.
    bool setTurn(const QString& name, int turn);
    void setHidden(const QString& name, bool hidden);
    /// Puts the parts back to their turns, stacking and dress of before the first character.
    void reset();
    /// Puts the parts back to their places in the art, and wipes what was drawn between them.
    void clearLayout();

private:
    void addPart(const QString& name);
    std::vector<FlashBodyPart*> makeVariants(const QString& name);
    int restingTurn(const QString& name) const;

    ClipPtr _root;
    const SkinInfo& _skin;
    ClipPtr _drawing;
    QPointF _drawingPosition;
    std::list<FlashBodyPart> _variants;
    std::vector<FlashBodyPart*> _parts;
    /// For each of `_parts`, its variant by turn.
    std::vector<std::vector<FlashBodyPart*>> _byTurn;
    QHash<QString, std::size_t> _positions;
    std::vector<std::shared_ptr<VectorNode>> _restingStack;
};

} // namespace korvel
