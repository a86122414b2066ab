/*
 * Applies choices of colour, effect and bubble style to the selected asset or the background. The
 * setters change their target first and report to the editor last, so that the change is recorded
 * with the new look in place. Those that can alter a bubble's extent also refresh the selection in
 * between. setColor decides for itself what to act on, from the sign of the id and the type of the
 * selected asset.
 */
#include "editor/commands/Styling.h"

#include "assets/characters/Char.h"
#include "assets/dialogs/Dialog.h"
#include "assets/props/PropSet.h"
#include "assets/props/PropSimple.h"
#include "editor/Editor.h"
#include "editor/menu/Menu.h"
#include "editor/selection/Selection.h"
#include "editor/surface/PanelBackground.h"
#include "editor/surface/PanelLayers.h"
#include "editor/surface/PanelView.h"

namespace korvel::Styling {
namespace {

/// The user is still choosing, so the picker or slider stays as it is.
void recordChoice(Editor& editor)
{
    editor.onChange(false, true);
}

void onReshaped(Editor& editor)
{
    Selection::getInstance().update();
    recordChoice(editor);
}

/// False for an asset that takes no colour.
bool colorSelection(const Selection& selection, int fill, int colorID)
{
    // The fill number matters only for a simple prop. A set is coloured through fill 0, a bubble
    // by the colour type held in the selection, and a character with an empty first argument.
    if (auto* prop = selection.getActiveAs<PropSimple>()) {
        prop->setColor(fill, colorID);
        prop->resetRecent();
        prop->updateHash(true);
    } else if (auto* set = selection.getActiveAs<PropSet>()) {
        set->setColor(0, colorID);
        set->resetRecent();
        set->updateHash(true);
    } else if (auto* bubble = selection.getActiveAs<Dialog>()) {
        bubble->setColor(selection.getColorType(), colorID);
        bubble->invalidate(true);
    } else if (auto* character = selection.getActiveAs<Char>()) {
        character->setColor({}, colorID);
        character->invalidate();
        character->updateHash(true);
    } else {
        return false;
    }
    return true;
}

} // namespace

void setOpacity(Editor& editor, Asset& asset, int percent)
{
    // The cast keeps the fraction: with a whole-number maximum of 100, say, 50 gives 0.5, where
    // integer division would give 0.
    asset.setOpacity(static_cast<double>(percent) / Asset::ALPHA_MAX);
    asset.updateHash(true);
    recordChoice(editor);
}

void setBlur(Editor& editor, Asset& asset, int amount)
{
    asset.setBlurAmount(amount);
    recordChoice(editor);
}

void setGlow(Editor& editor, Asset& asset, int amount)
{
    asset.setGlowAmount(amount);
    recordChoice(editor);
}

void setSilhouette(Editor& editor, Asset& asset, const Command& command)
{
    // Any other command that is routed here switches the silhouette off.
    asset.setSilhouette(command.type == Dispatcher::SILHOUETTE);
    editor.onChange();
}

void setColor(Editor& editor, const Command& command)
{
    const int colorID = command.value.toInt();
    const Selection& selection = Selection::getInstance();
    // An id of -12 lists the shades of colour 12 and leaves the panel as it is, so no change is
    // reported. Zero counts as a colour to apply.
    if (colorID < 0) {
        showShades(-colorID);
    } else if (!selection.getActive()) {
        editor.setBkgdColor(colorID);
        recordChoice(editor);
    } else if (colorSelection(selection, command.colorNum, colorID)) {
        // For a set the second argument is false, so the menu is not asked to stay as it is. An
        // asset that takes no colour reports no change.
        editor.onChange(false, !selection.getActiveAs<PropSet>());
    }
}

void showShades(int baseID)
{
    const Selection& selection = Selection::getInstance();
    Menu& menu = Menu::getInstance();
    // The mode is the one already on and only its parameters are new, so the switch is forced.
    menu.setMode(menu.getMode(),
                 {.baseID = baseID, .numColors = selection.getNumColors(), .num = selection.getColorNum()}, true);
}

void setGradient(Editor& editor, int gradientID)
{
    editor.background().setGradientID(gradientID);
    editor.view().updateBkgd();
    recordChoice(editor);
}

void setShape(Editor& editor, Dialog& bubble, int shape)
{
    // The shape is set before the fit to the panel is checked, since the room that a bubble needs
    // depends on it.
    bubble.setShapeMode(shape, true);
    // Points and bumps make a bubble larger than its box; they stay inside the panel where there is room.
    if (keepBubbleInside(bubble, editor.getEditorRect()) && bubble.target())
        bubble.invalidate(true);
    onReshaped(editor);
}

void setSpike(Editor& editor, Dialog& bubble, int spike)
{
    bubble.setSpikeMode(spike, true);
    onReshaped(editor);
}

void setAlignment(Editor& editor, Dialog& bubble, int alignment)
{
    bubble.setAlignment(alignment);
    recordChoice(editor);
}

void setPadding(Editor& editor, Dialog& bubble, int padding)
{
    bubble.setPadding(padding);
    onReshaped(editor);
}

void setFont(Editor& editor, Dialog& bubble, int fontID)
{
    bubble.setFontFace(fontID);
    // The text is resampled before the selection is refreshed, so that the refresh sees the bubble
    // in its new font.
    bubble.resample();
    onReshaped(editor);
}

} // namespace korvel::Styling
