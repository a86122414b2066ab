#pragma once

namespace korvel {

class Editor;
struct Command;

/// The tables that say what the editor does for each command.
namespace Commands {

/// A command that needs another kind of selection than there is does nothing.
void onMenu(Editor& editor, const Command& command);
void onSelect(Editor& editor, const Command& command);

} // namespace Commands
} // namespace korvel
