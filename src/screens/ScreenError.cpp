/*
 * Clears the splash and the spinner out of the way, then stacks an icon, a text and a single
 * button in a centred column.
 */
#include "screens/ScreenError.h"

#include "core/Shell.h"
#include "lang/L.h"
#include "runtime/controls/Button.h"
#include "ui/UI.h"

namespace korvel {

namespace {

// Shared by all error screens and read in init(), so a later change does not relabel a button
// already shown.
bool leadsBackToEditor = false;

} // namespace

void ScreenError::setLeadsBackToEditor(bool leadsBack)
{
    leadsBackToEditor = leadsBack;
}

void ScreenError::init()
{
    shell().hideSplash();
    shell().hideSpinner();
    LayoutGroup& column = addColumn(Layout::column(getGap(GAP_INNER_PADDING), Align::Center));
    // An icon without a texture is left out of the column.
    if (const auto icon = UI::getIcon("icon-error"); icon->texture())
        column.addChild(icon);
    if (!shell().isSmallScreen())
        column.addNew<Label>("ERROR\n" + L::text("app-error"), "korvel-label-centered");
    const auto button =
        column.addNew<Button>("korvel-button-large-yellow", L::text(leadsBackToEditor ? "app-go-back" : "app-recover"));
    button->triggered.connect(this, [this] { completed.dispatch({}); });
    setVisible(true);
}

} // namespace korvel
