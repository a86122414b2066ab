#pragma once

#include "runtime/vector/ColorTransform.h"
#include "runtime/vector/Filter.h"
#include "runtime/vector/Placement.h"

#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

namespace korvel {

class Drawing;
class VectorClip;
class VectorText;

/// A member of a tree of vector art: a clip, a shape or a text. Nodes are owned through `std::shared_ptr`. The tree
/// is never on the screen itself; `Rasteriser` draws it into images.
class VectorNode : public std::enable_shared_from_this<VectorNode> {
public:
    VectorNode() = default;
    VectorNode(const VectorNode&) = delete;
    VectorNode& operator=(const VectorNode&) = delete;
    virtual ~VectorNode();

    const QString& name() const { return _name; }
    void setName(const QString& name) { _name = name; }

    /// Null while the node is off the tree.
    VectorClip* parent() const { return _parent; }
    void removeFromParent();
    /// Whether the node is this one or one of its descendants.
    bool contains(const VectorNode& node) const;

    virtual const VectorClip* asClip() const { return nullptr; }
    virtual const VectorText* asText() const { return nullptr; }
    /// The paths that the node itself paints, beneath any children; may be null.
    virtual const Drawing* drawing() const { return nullptr; }

    double x() const { return position().x(); }
    double y() const { return position().y(); }
    QPointF position() const { return _placement.position(); }
    void setX(double x) { setPosition({x, y()}); }
    void setY(double y) { setPosition({x(), y}); }
    void setPosition(QPointF position) { _placement.setPosition(position); }

    double scaleX() const { return _placement.scaleX(); }
    double scaleY() const { return _placement.scaleY(); }
    void setScaleX(double scale) { setScale(scale, scaleY()); }
    void setScaleY(double scale) { setScale(scaleX(), scale); }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double scaleX, double scaleY) { _placement.setScale(scaleX, scaleY); }

    /// Degrees, clockwise; reads back between -180 and 180.
    double rotation() const { return _placement.rotation(); }
    void setRotation(double degrees) { _placement.setRotation(degrees); }

    /// From the node's own coordinates to its parent's.
    const QTransform& matrix() const { return _placement.matrix(); }
    void setMatrix(const QTransform& matrix) { _placement.setMatrix(matrix); }

    bool visible() const { return _visible; }
    void setVisible(bool visible) { _visible = visible; }

    /// The alpha multiplier of the colour transform.
    double alpha() const { return _colorTransform.multipliers[ColorTransform::ALPHA]; }
    void setAlpha(double alpha) { _colorTransform.multipliers[ColorTransform::ALPHA] = alpha; }

    const ColorTransform& colorTransform() const { return _colorTransform; }
    void setColorTransform(const ColorTransform& transform) { _colorTransform = transform; }

    const std::vector<Filter>& filters() const { return _filters; }
    void setFilters(std::vector<Filter> filters) { _filters = std::move(filters); }

    /// The node shows only where the mask has fills, whatever their colour and even when the mask is hidden. The mask
    /// may lie anywhere in the tree and is not drawn itself while it is in use. The link is weak; null removes it.
    void setMask(const std::shared_ptr<VectorNode>& mask);
    std::shared_ptr<VectorNode> mask() const { return _mask.lock(); }
    bool isMask() const { return _maskUsers > 0; }

    /// From the node's own coordinates to those of `space`; null stands for the global space around the tree's root.
    QTransform transformTo(const VectorNode* space) const;
    QPointF mapTo(const VectorNode* space, QPointF point = {}) const { return transformTo(space).map(point); }
    QPointF localToGlobal(QPointF point) const { return mapTo(nullptr, point); }
    QPointF globalToLocal(QPointF point) const { return transformTo(nullptr).inverted().map(point); }

    /// The box around the node and its descendants, hidden ones and line widths included, masks and filters ignored.
    /// It is a null rectangle when there is no art.
    QRectF bounds() const { return mappedBounds({}); }
    QRectF boundsIn(const VectorNode* space) const { return mappedBounds(transformTo(space)); }
    /// The same box with `transform` applied to the node's own coordinates.
    virtual QRectF mappedBounds(const QTransform& transform) const = 0;

private:
    friend class VectorClip;

    QString _name;
    VectorClip* _parent = nullptr;
    Placement _placement;
    ColorTransform _colorTransform;
    std::vector<Filter> _filters;
    std::weak_ptr<VectorNode> _mask;
    int _maskUsers = 0;
    bool _visible = true;
};

} // namespace korvel
