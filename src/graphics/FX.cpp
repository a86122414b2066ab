/*
 * Scales stored blur and glow amounts to pixels, and puts a glow filter on a clip or takes it off.
 */
#include "graphics/FX.h"

#include "core/Shell.h"

#include <cmath>

namespace korvel::FX {

namespace {

constexpr double GLOW_EXPONENT = 1.5;
/// Every glow thinner than `THIN_GLOW_LIMIT` is drawn at one size that just shows.
constexpr double THIN_GLOW_LIMIT = 2;
constexpr double THIN_GLOW_SIZE = 1.4;

double toPixels(double size)
{
    return size / shell().getResolutionDowngrade() * shell().getViewScale();
}

} // namespace

double getBlurAmount(double amount)
{
    return amount > 0 ? toPixels(amount + 1) : 0;
}

double getGlowAmount(double amount)
{
    // Strong glows grow faster: before scaling, 4 gives 8 and 16 gives 64.
    return amount > 0 ? toPixels(std::pow(amount, GLOW_EXPONENT)) : 0;
}

void glow(VectorNode& clip, double size, QRgb color, double strength, int quality, bool inner, bool knockout)
{
    // Negated so that NaN removes the glow too.
    if (!(size > 0))
        return removeFilter(clip, FilterKind::GLOW);
    // Sizes of 0.5 and 1.9 both become 1.4, while 2 stays 2.
    const double box = size < THIN_GLOW_LIMIT ? THIN_GLOW_SIZE : size;
    replaceFilter(
        clip,
        GlowFilter{
            .color = color, .blur{box, box, quality}, .strength = strength, .inner = inner, .knockout = knockout});
}

} // namespace korvel::FX
