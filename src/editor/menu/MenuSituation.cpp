/*
 * Gathers, from the editor, the selection, the comic and the catalogues, the facts that decide
 * which buttons are offered. `current` reads them in one go into a plain value, so later changes
 * in those objects do not show in it and a new one has to be taken. The selected asset is
 * described first in terms common to all kinds, then refined by its actual type.
 */
#include "editor/menu/MenuSituation.h"

#include "assets/PhotoSource.h"
#include "assets/SoundSource.h"
#include "assets/characters/Char.h"
#include "assets/characters/Designer.h"
#include "assets/dialogs/Dialog.h"
#include "assets/dialogs/Fonts.h"
#include "assets/props/PhotoSet.h"
#include "assets/props/PropPhoto.h"
#include "assets/props/PropSet.h"
#include "comics/Comic.h"
#include "core/Globals.h"
#include "core/Shell.h"
#include "editor/Editor.h"
#include "editor/selection/Selection.h"
#include "editor/template/Template.h"
#include "io/Clipboard.h"
#include "user/User.h"

namespace korvel {
namespace {

using Kind = SelectedAsset::Kind;

void describeCharacter(SelectedAsset& selected, const Char& character)
{
    selected.kind = Kind::Character;
    selected.isHuman = character.isHuman();
    selected.canRevert = character.id() > 0 && character.isUnsaved();
    // Without a selected part the function ends after this, and the head and stretch flags keep
    // their default of false.
    selected.part = Selection::getInstance().getSelectedPart();
    if (selected.part.isEmpty())
        return;
    selected.isHeadPart = Char::isHeadPart(selected.part);
    // A sideways shift only makes sense on a face seen from the front.
    const QString across = Designer::getField(selected.part, true, false);
    // The field name "x" counts only while the character is turned toward the viewer; any other
    // name that is not empty counts whichever way it faces.
    selected.stretchesX = !across.isEmpty() && (across != "x" || character.isTurnedToward());
    selected.stretchesY = !Designer::getField(selected.part, false, true).isEmpty();
    selected.stretchesXY = !Designer::getField(selected.part, true, true).isEmpty();
}

SelectedAsset describe(Asset& asset)
{
    const Editor& editor = Editor::getInstance();
    // Prop is the fallback: an asset that is no photo and that none of the casts below recognises
    // keeps it. The flags set here are filled for characters and bubbles too.
    SelectedAsset selected{.kind = dynamic_cast<PropPhoto*>(&asset) ? Kind::Photo : Kind::Prop,
                           .isSilhouette = asset.getSilhouette(),
                           .glows = asset.getGlowAmount() > 0,
                           .isAlphable = asset.isAlphable(),
                           .isAtBack = editor.isAtBack(asset),
                           .isAtFront = editor.isAtFront(asset)};
    if (const auto* character = dynamic_cast<Char*>(&asset)) {
        describeCharacter(selected, *character);
    } else if (const auto* bubble = dynamic_cast<Dialog*>(&asset)) {
        selected.kind = Kind::Bubble;
        // Either is enough: the bubble's own need, or the one that `Fonts` reports for all.
        selected.needsUnicode = bubble->requiresUnicode() || Fonts::requiresUnicode();
    } else if (const auto* set = dynamic_cast<PropSet*>(&asset)) {
        selected.kind = Kind::PropSet;
        selected.isEditableSet = set->isEditable();
        selected.isOwnSet = PropSet::getPool(set->id()) == Globals::POOL_MINE;
    }
    return selected;
}

/// A comic must keep one saved panel, so its only panel is not left before it has been saved.
bool canClosePanel(const Comic& comic)
{
    const int panels = comic.getNumPanels();
    // Comes before the template exception below, so unsaved changes in a comic without panels
    // block closing even in a template.
    if (panels == 0 && Editor::getInstance().isDirty())
        return false;
    // With two or more panels the current one may be left unsaved, as another remains. With
    // exactly one, it must have nothing to save. With none this is false, and only the template
    // exception can still allow closing.
    const bool hasSavedPanel = panels > 1 || (panels == 1 && !comic.needsSaving(comic.getPanelKey(), false));
    return hasSavedPanel || (Template::isActive() && !comic.getPanelKey().isEmpty());
}

} // namespace

MenuSituation MenuSituation::current()
{
    // Null when nothing is selected; the default `SelectedAsset` then has the kind None, so its
    // `exists()` is false.
    const AssetPtr& active = Selection::getInstance().getActive();
    const Comic& comic = Comic::getInstance();
    const Editor& editor = Editor::getInstance();
    // Designated initialisers must follow the order in which the struct declares its fields, so a
    // new field goes in the same place in both. `isLandscape` and `showMore` are not set here and
    // hold their defaults, true and false, until the menu fills them.
    return {.selected = active ? describe(*active) : SelectedAsset{},
            .isCharCreate = shell().isCharCreate(),
            .isTemplate = Template::isActive(),
            .isSmallScreen = shell().isSmallScreen(),
            .isLoggedIn = User::getInstance().isLoggedIn(),
            .isPhotoEssay = comic.isPhotoEssay(),
            .hasPanelTitles = comic.hasPanelTitles(),
            .hasPanelDescriptions = comic.hasPanelDescriptions(),
            .presetCharsOnly = comic.limits().presetCharsOnly,
            .presetPosesOnly = comic.limits().presetPosesOnly,
            .hasSceneAsset = editor.hasAssets(),
            .hasSeveralSceneAssets = editor.hasAssets(false, 2),
            .isEmpty = editor.isEmpty(),
            .hasLocks = editor.hasLocks(),
            .numChars = editor.getNumChars(),
            .canClose = canClosePanel(comic),
            .canDelete = comic.getNumPanels() > 1 && !comic.getPanelKey().isEmpty(),
            .canPaste = !Clipboard::empty(),
            .canPasteBubble = Clipboard::hasAssetOfType(Asset::TYPE_DIALOG),
            .hasOwnObjectSets = PropSet::has(Globals::POOL_MINE, PropSet::OBJECT),
            .hasOwnBackgrounds = PropSet::has(Globals::POOL_MINE, PropSet::BACKGROUND),
            .offersCommunity = PropSet::communityVisible(),
            .offersPhotos = shell().isPhotoMenuVisible(),
            .hasOwnPhotos = PropPhoto::has(Globals::POOL_MINE),
            .hasPhotoSets = PhotoSet::exists(),
            .canUpload = PhotoSource::uploadingAllowed(),
            .canRecord = SoundSource::isAllowed() && SoundSource::isImplemented()};
}

} // namespace korvel
