/*
 * Carries out the edits of the selected character, which fall into two kinds by how they end.
 * Pose, eyes and expression finish with the editor's `onChange`, whereas looks, colours, stretches
 * and a revert go through `onGenomeEdited` to `onCharChange`. The pickers first send the name of a
 * part, which selects it, and then a number, which is applied to the selected part. Swapping keeps
 * the character object if the species stays the same and builds a successor if it does not.
 */
#include "editor/commands/CharEdits.h"

#include "assets/characters/Char.h"
#include "assets/characters/Designer.h"
#include "assets/characters/Pose.h"
#include "assets/dialogs/Dialog.h"
#include "assets/flash/FlashCharacter.h"
#include "core/Globals.h"
#include "editor/Editor.h"
#include "editor/commands/Arranging.h"
#include "editor/commands/Styling.h"
#include "editor/menu/Menu.h"
#include "editor/panel/OpenPanel.h"
#include "editor/selection/Selection.h"
#include "editor/template/Template.h"
#include "lang/L.h"
#include "ui/Popup.h"

namespace korvel::CharEdits {
namespace {

// The common end of the genome edits. The outlines of the parts are reloaded first, since a new
// look or stretch can change them.
void onGenomeEdited(Editor& editor, Char& character, bool isReverting = false)
{
    Selection::getInstance().reloadPartRects();
    editor.onCharChange(&character, isReverting);
}

/// Another species has other parts, so it gets a placement and a pose of its own, and takes over place and bubbles.
bool replaceSpecies(Editor& editor, const Char& character, int id)
{
    Value entry = character.getSaveData();
    // These entries describe the old species and are dropped; the rest of the saved data, such as
    // the place, carries over.
    for (const char* key : {"p", "px", "e", "skinType"})
        entry.remove(key);
    entry.set("id", id).set("t", Char::getData(id)["t"]);
    // Nothing has been touched up to here, so a failure leaves the old character as it was.
    const auto successor = Char::add(entry, &editor.containerC(), true, editor.getZIndex(character));
    if (!successor)
        return false;
    // The bubbles move over before the old character goes, so that none is left pointing at a
    // removed one.
    for (const AssetPtr& bubble : character.getDialogs())
        std::static_pointer_cast<Dialog>(bubble)->setTarget(successor);
    successor->resample();
    // This removes whatever is selected, so `character` has to be the selection. After it, only
    // the successor may be worked on.
    Selection::getInstance().remove();
    Selection::getInstance().setActive(successor);
    return true;
}

QPointF toPoint(const Value& point)
{
    return {point["x"].toNumber(), point["y"].toNumber()};
}

} // namespace

void swapChar(Editor& editor, Char& character, int id)
{
    const Value genome = Char::getData(id);
    if (genome.isNull())
        return;
    // With an equal skin type the parts match, so a change of id is enough, and pose, place and
    // bubbles stay.
    if (genome["t"].toInt() == character.skinType()) {
        // Like one that is added, somebody else's character is copied before the user can edit it.
        character.setId(FlashCharacter::inPool(id, Globals::POOL_MINE) ? id : Char::makeNewID(id));
        character.invalidate();
        character.updateHash(true);
        editor.showAssetName();
    } else if (!replaceSpecies(editor, character, id)) {
        return;
    }
    Arranging::redrawTargets(editor);
    editor.onChange(false, true);
}

// The lambda shares ownership of the character, which therefore outlives its removal from the
// panel while the question is open. The popup keeps a copy of the lambda, but the editor is held
// by reference and has to exist until the answer comes.
void newChar(Editor& editor, Char& character)
{
    // Recorded, because an undo or a resume would otherwise bring the old id back and lose the new one's looks.
    const auto makeNew = [&editor, held = std::static_pointer_cast<Char>(character.shared_from_this())] {
        held->makeNew();
        editor.onChange();
    };
    const PopupOptions question{.type = PopupType::Dismissable,
                                .text = L::text("new-char-confirm"),
                                .action = Popup::ACTION_NEW_CHAR,
                                .allowCancel = true,
                                .hideCheckBox = true};
    const bool isAsked = Popup::ask(&editor.panel(), question, [makeNew](const PopupAnswer& answer) {
        if (answer.isYes())
            makeNew();
    });
    // When no question was shown, the callback will not run, so the work is done at once.
    if (!isAsked)
        makeNew();
}

void revert(Editor& editor, Char& character)
{
    character.revert();
    onGenomeEdited(editor, character, true);
}

void setPose(Editor& editor, Char& character, const Command& command)
{
    // The pickers send a pose of the catalogue by its id; a pose that is no catalogue's comes as it is.
    const bool isPose = command.value.isObject();
    const Pose* pose = isPose ? nullptr : Pose::getPose(command.value.toInt());
    // An id that the catalogue does not know changes nothing and records nothing.
    if (!isPose && !pose)
        return;
    // Any command other than EXPR_BODY counts as one for the head, so a further pose command needs
    // a case of its own here.
    character.setPose(isPose ? command.value : pose->getPoseData(),
                      command.type == Dispatcher::EXPR_BODY ? Globals::EXPR_BODY : Globals::EXPR_HEAD);
    if (Template::isActive())
        character.invalidate(true);
    else
        Selection::getInstance().reloadPartRects();
    // The tails of the character's bubbles have to follow it into the new pose.
    Arranging::redrawTargets(editor);
    editor.onChange(false, true);
}

void setEyes(Editor& editor, Char& character, const Command& command)
{
    // The value is a list of two points, each with `x` and `y`.
    character.setEyePos({toPoint(command.value[0]), toPoint(command.value[1])});
    character.invalidate(true);
    editor.onChange(false, true);
}

void pickExpression(Editor& editor, Char& character, const Command& command)
{
    Selection& selection = Selection::getInstance();
    // Choosing a part changes only the selection, so this path returns without reporting a change.
    if (command.value.isString()) {
        selection.selectPart(command.value.toString(), true);
        return;
    }
    character.setExpression(selection.getSelectedPart(), command.value.toInt());
    selection.reloadPartRects();
    editor.onChange(false, true);
}

void pickLook(Editor& editor, Char& character, const Command& command)
{
    Selection& selection = Selection::getInstance();
    if (command.value.isString()) {
        selection.selectPart(command.value.toString());
        return;
    }
    // Ends in `onGenomeEdited` and not in `onChange` as an expression does, because a look is part
    // of the genome.
    character.setLook(selection.getSelectedPart(), command.value.toInt());
    onGenomeEdited(editor, character);
}

void pickColor(Editor& editor, Char& character, const Command& command)
{
    Selection& selection = Selection::getInstance();
    const int colorID = command.value.toInt();
    if (command.value.isString()) {
        selection.selectPart(command.value.toString());
    } else if (colorID < 0) {
        // A negative number asks for the shades of a colour and leaves the character alone: -12
        // opens the shades of 12, while 0 and above are applied as colours.
        Styling::showShades(-colorID);
    } else {
        character.setColor(selection.getSelectedPart(), colorID, selection.getFillNum(command.colorNum));
        onGenomeEdited(editor, character);
    }
}

void openStretch(int mode)
{
    // The two flags stand for width and height: MODE_STRETCH_X gives true and false,
    // MODE_STRETCH_Y false and true, and the third mode true for both.
    const QString field = Designer::getField(Selection::getInstance().getSelectedPart(),
                                             mode != Globals::MODE_STRETCH_Y, mode != Globals::MODE_STRETCH_X);
    Menu::getInstance().setMode(mode, {.field = field});
}

void setStretch(Editor& editor, Char& character, int step)
{
    const Selection& selection = Selection::getInstance();
    // The slider's first step becomes 0 here, and step 5 becomes 4.
    character.setStretch(selection.getSelectedPart(), selection.getField(), step - 1);
    onGenomeEdited(editor, character);
}

} // namespace korvel::CharEdits
