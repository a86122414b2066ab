#pragma once

#include <QPointF>

namespace korvel {

class DisplayObject;

/// Moves, scales and turns the scene layer about the panel's centre. Position, zoom and rotation belong to the panel;
/// a close-up comes on top of them and is never saved.
class Camera {
public:
    static constexpr double ZOOM_MIN = 0.05;
    static constexpr double ZOOM_MAX = 5;

    explicit Camera(DisplayObject& layer) : _layer(layer) {}

    /// The offset of the layer's origin from the panel's centre, in panel units.
    QPointF getXY() const { return _position; }
    double scale() const { return _zoom; }
    /// In radians.
    double getRotation() const;
    QPointF getVisibleCenter() const { return -_position / _zoom; }

    void set(QPointF position, double zoom, double rotation);
    void moveXY(QPointF step);
    /// Both keep `pivot`, a point of the layer, where it is on the screen. A step that is no number is skipped.
    void scaleBy(double factor, QPointF pivot);
    void rotateBy(double angle, QPointF pivot);
    /// Undoes the rotation, else the zoom, else the pan. False when there was nothing to undo.
    bool resetPosition();

    double getTempScaleFactor() const { return _tempScaleFactor; }
    /// Magnifies the view further and brings `center`, a point of the panel view, to the middle of the panel.
    void closeIn(double factor, QPointF center);
    void endCloseUp();

private:
    void apply();

    DisplayObject& _layer;
    QPointF _position;
    double _zoom = 1;
    QPointF _tempOffset;
    double _tempScaleFactor = 1;
};

} // namespace korvel
