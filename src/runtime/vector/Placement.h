#pragma once

#include <QTransform>

namespace korvel {

/// A node's matrix together with the scales and the rotation that it stands for, so that each can be set and read
/// back by itself, signs included. A skew that came with a matrix is kept. Values that are not finite are ignored.
class Placement {
public:
    const QTransform& matrix() const { return _matrix; }
    /// The scales read as positive and the rotation as the direction of the x axis. Mirroring counts as a skew of 180
    /// degrees, so art that its author flipped stays flipped whatever scale and rotation it is given later.
    void setMatrix(const QTransform& matrix);

    QPointF position() const { return {_matrix.dx(), _matrix.dy()}; }
    void setPosition(QPointF position);

    double scaleX() const { return _scaleX; }
    double scaleY() const { return _scaleY; }
    void setScale(double scaleX, double scaleY);

    double rotation() const { return _rotation; }
    void setRotation(double degrees);

private:
    void compose();

    QTransform _matrix;
    double _scaleX = 1;
    double _scaleY = 1;
    double _rotation = 0;
    double _skew = 0;
};

} // namespace korvel
