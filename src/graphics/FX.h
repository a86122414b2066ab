#pragma once

#include "utils/ClipUtils.h"

/// The blur and glow of assets: from the amounts that the user sets to filters on their art.
namespace korvel::FX {

constexpr int BLUR_AMOUNT_MIN = 0;
constexpr int BLUR_AMOUNT_MAX = 25;
constexpr int GLOW_AMOUNT_MIN = 0;
constexpr int GLOW_AMOUNT_MAX = 20;

/// The filter's size in pixels for a stored amount, at the editor's present view scale and resolution.
double getBlurAmount(double amount);
double getGlowAmount(double amount);

/// Gives the clip a glow of the colour 0xRRGGBB; a size of 0 or less removes it.
void glow(VectorNode& clip, double size = 2, QRgb color = 0xFFFFFF, double strength = 4, int quality = 1,
          bool inner = false, bool knockout = false);

using Utils::removeFilter;
using Utils::replaceFilter;

} // namespace korvel::FX
