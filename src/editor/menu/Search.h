#pragma once

namespace korvel {

class Menu;

/// Searching the catalogue that the menu's mode shows.
namespace Search {

/// Asks for the words, and has the menu list what they find.
void ask(Menu& menu);
/// Whether the mode has nothing to show until something has been searched for.
bool isNeeded(int mode);

} // namespace Search

} // namespace korvel
