/*
 * Keeps the panel's position and zoom apart from a temporary offset and scale, and apply() writes
 * both, combined, to the layer. The rotation has no copy here: it lives in the layer alone.
 */
#include "editor/surface/Camera.h"

#include "runtime/display/DisplayObject.h"

#include <algorithm>
#include <cmath>

namespace korvel {

double Camera::getRotation() const
{
    return _layer.rotation();
}

void Camera::set(QPointF position, double zoom, double rotation)
{
    _position = position;
    _zoom = zoom;
    _layer.setRotation(rotation);
    apply();
}

void Camera::moveXY(QPointF step)
{
    _position += step;
    apply();
}

void Camera::scaleBy(double factor, QPointF pivot)
{
    if (!std::isfinite(factor) || factor <= 0)
        return;
    // The position below follows the clamped zoom, not the factor: from zoom 4, a factor of 2
    // stops at 5, so distances from the fixed point grow by 1.25.
    const double zoom = std::clamp(_zoom * factor, ZOOM_MIN, ZOOM_MAX);
    const QPointF fixed = _layer.transform().map(pivot);
    set(fixed - (fixed - _position) * (zoom / _zoom), zoom, getRotation());
}

void Camera::rotateBy(double angle, QPointF pivot)
{
    if (!std::isfinite(angle))
        return;
    const QPointF fixed = _layer.transform().map(pivot);
    set(fixed + QTransform().rotateRadians(angle).map(_position - fixed), _zoom, getRotation() + angle);
}

bool Camera::resetPosition()
{
    if (getRotation() != 0)
        set(_position, _zoom, 0);
    else if (_zoom != 1)
        set(_position, 1, 0);
    else if (!_position.isNull())
        set({}, 1, 0);
    else
        return false;
    return true;
}

void Camera::closeIn(double factor, QPointF center)
{
    _tempScaleFactor *= factor;
    // Once magnified, `center` lies at factor * (center - layer position) from the layer's origin,
    // so the origin has to go to the negative of that. `_position` is taken off because apply()
    // adds it again.
    _tempOffset = -factor * (center - _layer.position()) - _position;
    apply();
}

void Camera::endCloseUp()
{
    _tempScaleFactor = 1;
    _tempOffset = {};
    apply();
}

void Camera::apply()
{
    _layer.setPosition(_position + _tempOffset);
    _layer.setScale(_zoom * _tempScaleFactor);
}

} // namespace korvel
