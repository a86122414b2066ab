/*
 * Turns a choice in one of the menu's lists, or a tap on the strip of panels, into what the menu
 * does next. A pick either opens a further list by changing the mode, or is looked up in a table
 * by its mode and sent out as a command through the menu's signal. A tap selects another panel, or
 * acts as a button press on the current one.
 */
#include "editor/menu/PickActions.h"

#include "assets/props/PropSet.h"
#include "comics/Comic.h"
#include "comics/ComicPanel.h"
#include "comics/ComicScroller.h"
#include "editor/menu/Menu.h"
#include "editor/menu/Picker.h"
#include "editor/selection/Selection.h"

namespace korvel::PickActions {
namespace {

using namespace Globals;

struct Row {
    int mode;
    CommandName command;
    /// The pick adds something to the panel, which the editor expects to do in the main mode.
    bool adds = false;
};

// A mode stands here once at most. A pick from a mode that is missing, and that onPick() does not
// handle itself, has no effect.
constexpr Row ROWS[] = {
    {MODE_ADD_CHAR, Dispatcher::ADD_CHAR, true},
    {MODE_PROP, Dispatcher::ADD_PROP, true},
    {MODE_BKGD, Dispatcher::ADD_PROPSET, true},
    {MODE_PROPSET_BKGD, Dispatcher::ADD_PROPSET, true},
    {MODE_COMM_BKGD, Dispatcher::ADD_PROPSET, true},
    {MODE_PROPSET, Dispatcher::ADD_PROPSET, true},
    {MODE_COMM, Dispatcher::ADD_PROPSET, true},
    {MODE_PHOTO, Dispatcher::PHOTO, true},
    {MODE_SWAP_CHAR, Dispatcher::SWAP_CHAR},
    {MODE_COLORS, Dispatcher::COLOR},
    {MODE_PARTS_COLORS, Dispatcher::PARTS_COLORS},
    {MODE_CHAR_COLORS, Dispatcher::PARTS_COLORS},
    {MODE_CHAR_EXPR, Dispatcher::PARTS_EXPR},
    {MODE_PARTS_EXPR, Dispatcher::PARTS_EXPR},
    {MODE_PARTS_LOOKS, Dispatcher::PARTS_LOOKS},
    {MODE_LOOKS_BODY, Dispatcher::PARTS_LOOKS},
    {MODE_LOOKS_HEAD, Dispatcher::PARTS_LOOKS},
    {MODE_PARTS_MOVE, Dispatcher::ARTICULATE},
    {MODE_EXPR_BODY, Dispatcher::EXPR_BODY},
    {MODE_EXPR_HEAD, Dispatcher::EXPR_HEAD},
    {MODE_BUBBLE, Dispatcher::BUBBLE},
    {MODE_SPIKE, Dispatcher::SPIKE},
    {MODE_ALIGNMENT, Dispatcher::ALIGNMENT},
    {MODE_FONT, Dispatcher::FONT},
    {MODE_GRADIENT, Dispatcher::GRADIENT},
};

void send(Menu& menu, const Row& row, const Pick& pick)
{
    // A tile without a value adds nothing, and must not take the menu away from the list either.
    if (row.command == Dispatcher::ADD_PROPSET && pick.value.isNull())
        return;
    // The mode changes before the command goes out, so that whoever receives it already finds the
    // menu in the main mode.
    if (row.adds)
        menu.setMode(MODE_MAIN);
    menu.changed.dispatch({.type = row.command,
                           .value = pick.value,
                           .colorNum = Selection::getInstance().getColorNum(),
                           .propSetType = pick.mode == MODE_BKGD ? PropSet::BACKGROUND : PropSet::OBJECT});
}

} // namespace

void onPick(Menu& menu, const Pick& pick)
{
    // Has to be tested first: such a pick comes from MODE_BKGD, which is also in the table, and
    // would otherwise be added to the panel instead of opening its setting.
    if (!pick.setting.isEmpty())
        menu.setMode(MODE_BKGD, {.setting = pick.setting}, true);
    else if (pick.mode == MODE_PROP_PACK)
        menu.setMode(MODE_PROP, {.propPackID = pick.value.toInt()}, true);
    else if (pick.mode == MODE_PHOTOSET)
        menu.setMode(MODE_PHOTO, {.photoSet = pick.value.toInt()});
    else if (const Row* row = std::ranges::find(ROWS, pick.mode, &Row::mode); row != std::end(ROWS))
        send(menu, *row, pick);
}

void onPanelTap(Menu& menu, const PanelTap& tap)
{
    // A tap on another panel only selects it, wherever it lands. Title and description react once
    // their panel is the current one. An empty key is sent as a null value.
    if (tap.value != Comic::getInstance().getPanelKey())
        menu.changed.dispatch({.type = Dispatcher::SELECT_PANEL, .value = tap.value.isEmpty() ? Value() : tap.value});
    else if (tap.targetType == ComicPanel::TARGET_TITLE)
        menu.onButtonPress("panel-title");
    else if (tap.targetType == ComicPanel::TARGET_DESC)
        menu.onButtonPress("panel-desc");
}

} // namespace korvel::PickActions
