#pragma once

#include <QImage>
#include <QTransform>

namespace korvel {
class VectorNode;
}

/// Draws vector art into images.
namespace korvel::Rasteriser {

/// Draws the node over what the image holds, which should be `Format_ARGB32_Premultiplied`.
///
/// `transform` takes the node's own coordinates to pixels: the node's own position, scale, rotation and visibility
/// play no part, its colour transform and filters do. Lines that ignore the scale of clips still follow `transform`.
/// With an `area`, no pixel outside it is touched.
void draw(const VectorNode& node, QImage& image, const QTransform& transform = {}, const QRect& area = {});

} // namespace korvel::Rasteriser
