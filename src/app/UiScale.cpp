/*
 * Works out how large to draw the interface from a screen's pixels and density. The scale starts
 * from a 9 mm button and gives way when the short side could not hold a row of buttons, with
 * separate rules for screens of two inches or less.
 */
#include "app/UiScale.h"

#include <algorithm>
#include <cmath>

namespace korvel {

namespace {

constexpr double BUTTON_INCHES = 9 / 25.4;
constexpr int BUTTON_UNITS = 44;
constexpr double SMALL_SCREEN_INCHES = 2;
constexpr int LARGE_MINIMUM = getMinStageSize(7, 64, 4);
constexpr int SMALL_MINIMUM = getMinStageSize(5, 44, 3);

static_assert(LARGE_MINIMUM == ScreenFacts::SMALL_SCREEN_SIZE);

double idealScale(double dpi)
{
    const double scale = BUTTON_INCHES * dpi / BUTTON_UNITS;
    // At 320 dpi the raw 2.577 becomes 2.5.
    return scale > 1 ? std::floor(scale * 10) / 10 : scale;
}

} // namespace

UiScale UiScale::forScreen(QSize screen, double dpi, bool highResUI)
{
    const double shortSide = std::min(screen.width(), screen.height());
    double scale = idealScale(dpi);
    ScreenFacts facts;

    if (scale > shortSide / LARGE_MINIMUM) {
        if (shortSide / dpi > SMALL_SCREEN_INCHES) {
            // A short side of 720 pixels at 320 dpi allows 720 / 480 = 1.5, not 2.5.
            scale = std::max(1.0, shortSide / LARGE_MINIMUM);
        } else if (highResUI) {
            scale = 1;
            facts.isHighResSmallScreen = true;
        } else {
            scale = std::min(scale, shortSide / SMALL_MINIMUM);
            facts.isSmallScreen = true;
            facts.minStageSize = SMALL_MINIMUM;
        }
    }
    facts.screenRatio = std::max(screen.width(), screen.height()) / shortSide;
    facts.effectiveStageSize = qRound(shortSide / scale);
    return {scale, facts.isSmallScreen ? std::sqrt(scale) : scale, facts};
}

} // namespace korvel
