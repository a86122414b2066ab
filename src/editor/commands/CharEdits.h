#pragma once

namespace korvel {

class Char;
class Editor;
struct Command;

/// The operations on the selected character. Its pose belongs to the panel and can be undone; its looks, colours and
/// stretches belong to its genome, show on every copy of it, and can only be reverted as a whole.
namespace CharEdits {

void swapChar(Editor& editor, Char& character, int id);
/// Asks, and gives the character a genome of its own.
void newChar(Editor& editor, Char& character);
void revert(Editor& editor, Char& character);

/// A body pose or a face from the catalogue, by the command's name.
void setPose(Editor& editor, Char& character, const Command& command);
void setEyes(Editor& editor, Char& character, const Command& command);

/// A pick is either the name of the part to work on, or a number for the part that is selected.
void pickExpression(Editor& editor, Char& character, const Command& command);
void pickLook(Editor& editor, Char& character, const Command& command);
void pickColor(Editor& editor, Char& character, const Command& command);

/// Shows the slider of one of the three stretch modes, for the selected part.
void openStretch(int mode);
/// The slider's steps count from 1.
void setStretch(Editor& editor, Char& character, int step);

} // namespace CharEdits
} // namespace korvel
