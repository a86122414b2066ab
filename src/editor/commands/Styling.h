#pragma once

namespace korvel {

class Asset;
class Dialog;
class Editor;
struct Command;

/// The operations on how things look, each one undo step. The asset that they are given is the selected one.
namespace Styling {

void setOpacity(Editor& editor, Asset& asset, int percent);
void setBlur(Editor& editor, Asset& asset, int amount);
void setGlow(Editor& editor, Asset& asset, int amount);
/// On or off, by the command's name.
void setSilhouette(Editor& editor, Asset& asset, const Command& command);

/// Colours the selection or, without one, the background. A negative id shows that colour's shades instead.
void setColor(Editor& editor, const Command& command);
/// Has the colour picker list the colours that are close to one.
void showShades(int baseID);
void setGradient(Editor& editor, int gradientID);

void setShape(Editor& editor, Dialog& bubble, int shape);
void setSpike(Editor& editor, Dialog& bubble, int spike);
void setAlignment(Editor& editor, Dialog& bubble, int alignment);
void setPadding(Editor& editor, Dialog& bubble, int padding);
void setFont(Editor& editor, Dialog& bubble, int fontID);

} // namespace Styling
} // namespace korvel
