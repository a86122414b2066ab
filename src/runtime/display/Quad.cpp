/*
 * Takes face, bounds and hit area from one size; bounds and hits are worked out on demand, so a
 * resize has only the face to renew.
 */
#include "runtime/display/Quad.h"

namespace korvel {

Quad::Quad(double width, double height, const QColor& color) : _size(width, height), _color(color)
{
    // Named in full because a virtual call in a constructor cannot reach a subclass.
    Quad::updateFace();
}

Quad::Quad(QSizeF size) : _size(size) {}

void Quad::setSize(double width, double height)
{
    const QSizeF size(width, height);
    if (std::exchange(_size, size) != size)
        updateFace();
}

void Quad::updateFace()
{
    setFace({.color = _color, .patches = {{rect(), {}}}});
}

QRectF Quad::contentBounds(const QTransform& transform) const
{
    return transform.mapRect(rect());
}

DisplayObject* Quad::hitContent(QPointF point)
{
    return rect().contains(point) ? this : nullptr;
}

} // namespace korvel
