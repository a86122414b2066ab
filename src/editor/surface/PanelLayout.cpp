#include "editor/surface/PanelLayout.h"

#include <algorithm>
#include <cmath>

namespace korvel {
namespace {

constexpr double DEFAULT_PANEL_WIDTH = 295;
constexpr double MIN_BUTTONS = 2;
constexpr double MAX_BUTTONS = 4;
constexpr QSizeF PICKER_TILE(124, 83);
constexpr QSizeF STRIP_THICKNESS(147, 150);
/// Keeps the scale positive in a window that is too small for the menu alone.
constexpr double MIN_VIEW_SCALE = 0.01;

} // namespace

double PanelLayout::pixels(double units) const
{
    return std::round(units * uiScale);
}

QPointF PanelLayout::origin() const
{
    const double besideButtons = pixels(buttonSize + 2 * gap);
    return isLandscape ? QPointF(besideButtons, pixels(gap)) : QPointF(pixels(gap), besideButtons);
}

int PanelLayout::minButtonSpace() const
{
    const double room = std::min(stage.width(), stage.height()) - DEFAULT_PANEL_WIDTH - pixels(gap);
    const double buttons = std::floor(room / (pixels(buttonSize) + pixels(gap)));
    return static_cast<int>(std::clamp(buttons, MIN_BUTTONS, MAX_BUTTONS));
}

double PanelLayout::minSideSpace() const
{
    const int count = minButtonSpace();
    const double buttons = pixels(buttonSize) * count + pixels(gap) * (count + 1);
    if (isCharCreate)
        return buttons;

    const int columns = isSmallScreen ? 1 : 2;
    const double tile = isLandscape ? PICKER_TILE.width() : PICKER_TILE.height();
    const double pickers = (pixels(tile) + pixels(2 * padding)) * columns + pixels(padding) * (columns + 1);
    const double thickness = isLandscape ? STRIP_THICKNESS.width() : STRIP_THICKNESS.height();
    const double strip = isSmallScreen ? 0 : pixels(thickness) + pixels(buttonSize) + 3 * pixels(gap);
    return std::max({buttons, pickers, strip});
}

double PanelLayout::viewScale(QSizeF panel) const
{
    const double width = std::max(1.0, std::trunc(panel.width()));
    const double height = std::max(1.0, std::trunc(panel.height()));
    const double margins = 2 * gap * uiScale;
    double scale = std::min((stage.width() - margins) / width, (stage.height() - margins) / height);

    // The panel keeps its proportions and leaves the menu its side space beyond it. On an upright tablet that makes it
    // narrower than the screen: it stays at the left edge, where the button rows above and below it start, and the
    // strip on its right stays empty rather than the panel standing apart from its buttons.
    const double room = (isLandscape ? stage.width() - origin().x() : stage.height() - origin().y()) - minSideSpace();
    const double extent = std::round((isLandscape ? panel.width() : panel.height()) * scale);
    if (room < extent && extent > 0)
        scale *= room / extent;
    return std::max(scale, MIN_VIEW_SCALE);
}

QRectF PanelLayout::rect(QSizeF panel) const
{
    const QSizeF size = panel * viewScale(panel);
    return {origin(), QSizeF(std::round(size.width()), std::round(size.height()))};
}

} // namespace korvel
