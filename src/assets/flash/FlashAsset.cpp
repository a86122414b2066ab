/*
 * Turns the blur and glow amounts of an asset's extra data into filters on its art; an amount that
 * is no number adds nothing, and the glow takes the main colour.
 */
#include "assets/flash/FlashAsset.h"

#include "graphics/FX.h"
#include "graphics/Palette.h"

namespace korvel {

namespace {

constexpr double GLOW_STRENGTH = 16;
constexpr int GLOW_QUALITY = 3;

} // namespace

void FlashAsset::setExtraData(const Value& data)
{
    if (const auto blur = data["bv"].number())
        Utils::blur(*this, FX::getBlurAmount(*blur));
    if (const auto glow = data["gv"].number()) {
        FX::glow(*this, FX::getGlowAmount(*glow), Palette::rgb2hex(Palette::getColor(_mainColor)), GLOW_STRENGTH,
                 GLOW_QUALITY);
    }
}

} // namespace korvel
