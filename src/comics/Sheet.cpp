/*
 * Makes the parts that popups share: a column with a black background, and an Okay button that the
 * caller connects.
 */
#include "comics/Sheet.h"

#include "lang/L.h"
#include "ui/ScreenBase.h"
#include "ui/UI.h"

namespace korvel::Sheet {

std::shared_ptr<LayoutGroup> makePanel(int gapKind, Align align)
{
    const Layout layout =
        Layout::column(ScreenBase::getGap(gapKind), align, ScreenBase::getGap(ScreenBase::GAP_INNER_PADDING));
    auto panel = std::make_shared<LayoutGroup>(layout, "korvel-bkgd-black");
    // The panel takes the width left inside the outer padding, but never more than MAX_WIDTH.
    panel->setWidth(std::min(ScreenBase::MAX_WIDTH, ScreenBase::getWidthWithin(ScreenBase::GAP_OUTER_PADDING_POPUP)));
    return panel;
}

Button& addOkay(LayoutGroup& group)
{
    return *group.addNew<Button>("korvel-button-icon-green", L::text("okay"), UI::getIcon("icon-okay"));
}

} // namespace korvel::Sheet
