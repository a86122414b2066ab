/*
 * Turns the size of a bubble's text into a wrap width, a place for the field and a box for the
 * outline, keeping no state between calls.
 */
#include "assets/dialogs/BubbleMetrics.h"

#include <cmath>

namespace korvel::BubbleMetrics {

namespace {

constexpr double AUTO_ASPECT = 1.8;
constexpr double MIN_AUTO_WIDTH = 40;
constexpr double EXTRA_PADDING = 2;
constexpr double EXTRA_SIDE_PADDING = 1;
constexpr QSizeF MIN_BOX(30, 30);
constexpr QSizeF MIN_SMALL_SCREEN_BOX(75, 60);
constexpr double MAX_ROUND_ASPECT = 2;

} // namespace

double automaticWidth(QSizeF unwrapped)
{
    // A field of 200 by 20 has an area of 4000, and the root of 4000 * 1.8 gives a width of about
    // 85.
    const double area = std::round(unwrapped.width()) * std::ceil(unwrapped.height());
    return std::max(MIN_AUTO_WIDTH, std::sqrt(area * AUTO_ASPECT));
}

double fieldWidth(double wrapWidth, const BubbleLook& look)
{
    return wrapWidth - 2 * (look.padding + EXTRA_PADDING);
}

QRectF placeField(QSizeF size)
{
    return {{-std::round(std::round(size.width()) / 2), 0}, size};
}

QRectF box(const QRectF& field, const BubbleLook& look, bool smallScreen)
{
    const double padding = look.shape == SHAPE_NONE ? 0 : look.padding + EXTRA_PADDING;
    const QSizeF padded = field.size() + 2 * QSizeF(padding + EXTRA_SIDE_PADDING, padding);
    QSizeF size = padded;
    // Only the width is tested, so a wide, flat box keeps its height.
    if (padded.width() < MIN_BOX.width())
        size = size.expandedTo(smallScreen ? MIN_SMALL_SCREEN_BOX : MIN_BOX);
    // With padding 8, a field of 200 by 20 is padded to 222 by 40, and a round shape raises that
    // to 222 by 111.
    if (look.isRound())
        size.rheight() += std::max(0.0, padded.width() / MAX_ROUND_ASPECT - padded.height());
    return {field.center() - QPointF(size.width(), size.height()) / 2, size};
}

} // namespace korvel::BubbleMetrics
