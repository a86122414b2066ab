#pragma once

namespace korvel {

class Menu;
struct PanelTap;
struct Pick;

/// What follows when the user chooses something in one of the menu's lists.
namespace PickActions {

void onPick(Menu& menu, const Pick& pick);
void onPanelTap(Menu& menu, const PanelTap& tap);

} // namespace PickActions

} // namespace korvel
