/*
 * Holds the state of one node of the display tree and passes on to its DisplayItem whatever
 * changes the picture. Setters store the value first and then push it to the item, while bounds,
 * hit tests and conversions between spaces work from the stored values and the parent chain. The
 * face is the exception: it lives in the item alone, and paintContent() reads it back from there
 * for offscreen drawing.
 */
#include "runtime/display/DisplayObject.h"

#include "runtime/display/DisplayItem.h"
#include "runtime/display/Halo.h"
#include "runtime/display/Stage.h"

#include <QPainter>

#include <numbers>

namespace korvel {
namespace {

bool haveSameShape(const Glow& a, const Glow& b)
{
    // Alpha is left out because it is applied as the halo item's opacity, so a change of alpha
    // alone keeps the halo.
    return a.color == b.color && a.blur == b.blur && a.resolution == b.resolution;
}

} // namespace

DisplayObject::DisplayObject() : _item(std::make_unique<DisplayItem>()) {}

DisplayObject::~DisplayObject() = default;

void DisplayObject::setPosition(QPointF position)
{
    _position = position;
    mirrorTransform();
}

void DisplayObject::setPivot(QPointF pivot)
{
    _pivot = pivot;
    mirrorTransform();
}

void DisplayObject::setScale(double scaleX, double scaleY)
{
    _scaleX = scaleX;
    _scaleY = scaleY;
    mirrorTransform();
}

void DisplayObject::setRotation(double radians)
{
    // The remainder is taken to the nearest full turn, so 3π/2 becomes -π/2. NaN and infinity
    // become 0 and never reach the matrix.
    _rotation = std::isfinite(radians) ? std::remainder(radians, 2 * std::numbers::pi) : 0;
    mirrorTransform();
}

void DisplayObject::setAlpha(double alpha)
{
    _alpha = std::clamp(alpha, 0.0, 1.0);
    _item->setOpacity(_alpha);
}

void DisplayObject::setVisible(bool visible)
{
    _visible = visible;
    _item->setVisible(visible);
}

void DisplayObject::setClipRect(const std::optional<QRectF>& rect)
{
    // An equal rectangle is not passed on, as the item changes its own width on each call to make
    // Qt read the clip again.
    if (std::exchange(_clipRect, rect) != rect)
        _item->setClipRect(rect);
}

void DisplayObject::setGlow(const std::optional<Glow>& glow)
{
    if (!glow || !_glow || !haveSameShape(*glow, *_glow))
        _halo.reset();
    _glow = glow;
    if (!glow)
        return;
    if (!_halo) {
        _halo = std::make_unique<DisplayItem>();
        _halo->setFace(makeHalo(*this, *glow));
        // A negative z draws the halo behind the item's own content and its other children.
        _halo->setZ(-1);
        _halo->setParentItem(_item.get());
    }
    _halo->setOpacity(glow->alpha);
}

void DisplayObject::removeFromParent()
{
    if (_parent)
        _parent->removeChild(*this);
}

bool DisplayObject::isOnStage() const
{
    return stage().contains(*this);
}

QTransform DisplayObject::transform() const
{
    QTransform matrix = QTransform::fromTranslate(x(), y());
    // Qt puts each further step in front of the earlier ones, so a point meets them in reverse:
    // pivot, scale, rotation, position. With pivot (10, 0), scale 2, no rotation and position
    // (100, 50), the point (15, 0) goes to (5, 0), (10, 0) and then (110, 50).
    matrix.rotateRadians(_rotation).scale(_scaleX, _scaleY).translate(-_pivot.x(), -_pivot.y());
    return matrix;
}

QTransform DisplayObject::transformTo(const DisplayObject& space) const
{
    // An ancestor is reached without an inverse, which is exact and also works where a scale is 0.
    QTransform matrix;
    for (const DisplayObject* object = this; object; object = object->_parent) {
        if (object == &space)
            return matrix;
        matrix *= object->transform();
    }
    // The loop ran past the top ancestor, so the matrix now leads to global space, and the inverse
    // leads from there down into the other object.
    return matrix * space.globalTransform().inverted();
}

QPointF DisplayObject::localToGlobal(QPointF point) const
{
    return globalTransform().map(point);
}

QPointF DisplayObject::globalToLocal(QPointF point) const
{
    return globalTransform().inverted().map(point);
}

QRectF DisplayObject::bounds() const
{
    return boundsUnder(transform());
}

QRectF DisplayObject::boundsIn(const DisplayObject& space) const
{
    return boundsUnder(transformTo(space));
}

DisplayObject* DisplayObject::hitTest(QPointF point)
{
    if (!_visible || !_touchable || (_clipRect && !_clipRect->contains(point)))
        return nullptr;
    return hitContent(point);
}

void DisplayObject::paint(QPainter& painter) const
{
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Multiplied into what the painter brings, so alphas add up along the tree: 0.5 inside 0.5
    // draws at 0.25.
    painter.setOpacity(painter.opacity() * _alpha);
    if (_clipRect)
        painter.setClipRect(*_clipRect, Qt::IntersectClip);
    paintContent(painter);
    painter.restore();
}

void DisplayObject::setFace(Face face)
{
    _item->setFace(std::move(face));
}

void DisplayObject::paintContent(QPainter& painter) const
{
    const Face& face = _item->face();
    for (const Face::Patch& patch : face.patches) {
        if (face.texture)
            painter.drawImage(patch.target, face.texture->image(), patch.source);
        else
            painter.fillRect(patch.target, face.color);
    }
}

void DisplayObject::announceStage()
{
    addedToStage.dispatch();
}

DisplayObject* DisplayObject::parentObject() const
{
    return _parent;
}

QTransform DisplayObject::globalTransform() const
{
    return _parent ? transform() * _parent->globalTransform() : transform();
}

void DisplayObject::mirrorTransform()
{
    _item->setMatrix(transform());
}

QRectF DisplayObject::boundsUnder(const QTransform& transform) const
{
    const QRectF content = contentBounds(transform);
    // The clip counts as the upright box round its mapped corners, so a 10 by 10 clip turned by 45
    // degrees still lets through about 14.1 each way.
    return _clipRect ? content.intersected(transform.mapRect(*_clipRect)) : content;
}

} // namespace korvel
