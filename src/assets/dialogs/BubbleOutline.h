#pragma once

#include <QPointF>
#include <QRectF>

#include <optional>
#include <vector>

namespace korvel {

struct OutlinePoint {
    QPointF point;
    /// Of the curve that ends at the point; without one the way there is straight.
    std::optional<QPointF> control{};
};

/// Runs clockwise, and its last point repeats the first.
using BubbleOutline = std::vector<OutlinePoint>;

/// The measure of a box that sets the number of bumps and the width of the tail: twice the perimeter of the ellipse
/// inside it.
double bubblePerimeter(QSizeF box);

/// The outline of that shape around a box. Smaller letters give more and finer bumps and spikes. The irregular shapes
/// come out the same every time, and an unknown shape is drawn as the rounded one.
BubbleOutline bubbleOutline(int shape, const QRectF& box, int fontSize);

} // namespace korvel
