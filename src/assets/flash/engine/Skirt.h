#pragma once

#include <QRgb>

#include <array>

namespace korvel {

class Figure;

/// Draws the short skirt, from the waist round the outer edges of both thighs, on the root's layer.
void drawSkirt(const Figure& figure, QRgb color, std::array<double, 2> hipAngles);

} // namespace korvel
