/*
 * Builds a handle from an invisible square and an icon placed on top of it.
 */
#include "editor/selection/SelectionButton.h"

#include "runtime/display/Quad.h"
#include "ui/UI.h"

namespace korvel {

namespace {

constexpr QPointF ICON_CENTER{24, 24};

} // namespace

SelectionButton::SelectionButton(const QString& iconKey)
{
    setName(iconKey);
    const auto square = addNew<Quad>(FIXED_SIZE, FIXED_SIZE, Qt::white);
    square->setPivot(FIXED_SIZE / 2, FIXED_SIZE / 2);
    square->setAlpha(0);

    const auto icon = UI::getIcon(iconKey);
    icon->setPivot(ICON_CENTER);
    // Touches pass the icon by, so its shape does not matter to the finger.
    icon->setTouchable(false);
    addChild(icon);
}

} // namespace korvel
