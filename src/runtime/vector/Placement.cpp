/*
 * Keeps a matrix in step with its scales, rotation and skew. A new matrix is stored as given and
 * taken apart; a new scale or rotation changes the parts, and compose rebuilds the matrix from
 * them. The position lives in the matrix alone.
 */
#include "runtime/vector/Placement.h"

#include <QtMath>

namespace korvel {

namespace {

double angleOf(double x, double y)
{
    return qRadiansToDegrees(std::atan2(y, x));
}

} // namespace

void Placement::setMatrix(const QTransform& matrix)
{
    _matrix = matrix;
    _scaleX = std::hypot(matrix.m11(), matrix.m12());
    _scaleY = std::hypot(matrix.m21(), matrix.m22());
    _rotation = angleOf(matrix.m11(), matrix.m12());
    // The y axis's own angle, less the rotation. A matrix with m11 = -1 and m22 = 1 reads as
    // rotation 180 and skew -180.
    _skew = angleOf(matrix.m22(), -matrix.m21()) - _rotation;
}

void Placement::setPosition(QPointF position)
{
    if (std::isfinite(position.x()) && std::isfinite(position.y()))
        _matrix = {_matrix.m11(), _matrix.m12(), _matrix.m21(), _matrix.m22(), position.x(), position.y()};
}

void Placement::setScale(double scaleX, double scaleY)
{
    if (std::isfinite(scaleX))
        _scaleX = scaleX;
    if (std::isfinite(scaleY))
        _scaleY = scaleY;
    compose();
}

void Placement::setRotation(double degrees)
{
    if (!std::isfinite(degrees))
        return;
    // Brings the angle into -180 to 180, so 270 reads back as -90.
    _rotation = std::remainder(degrees, 360);
    compose();
}

void Placement::compose()
{
    const double angleX = qDegreesToRadians(_rotation);
    const double angleY = qDegreesToRadians(_rotation + _skew);
    _matrix = {_scaleX * std::cos(angleX),
               _scaleX * std::sin(angleX),
               -_scaleY * std::sin(angleY),
               _scaleY * std::cos(angleY),
               _matrix.dx(),
               _matrix.dy()};
}

} // namespace korvel
