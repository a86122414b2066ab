/*
 * Turns assets and whole panels into clipboard data and back, and duplicates an asset without the
 * clipboard. Pasting and duplicating both build the new asset from save data through addEntry and
 * then move it aside, so that it does not hide its source. What a paste does depends first on
 * whether the clipboard holds an asset, then on whether something is selected. Copying and pasting
 * read the shared selection, while duplicating hands it to the new copy.
 */
#include "editor/commands/Copying.h"

#include "assets/characters/Char.h"
#include "assets/dialogs/Dialog.h"
#include "assets/props/PropBase.h"
#include "comics/Comic.h"
#include "editor/Editor.h"
#include "editor/commands/Removing.h"
#include "editor/menu/Menu.h"
#include "editor/selection/Selection.h"
#include "editor/surface/PanelLayers.h"
#include "io/Clipboard.h"
#include "lang/L.h"
#include "ui/Popup.h"
#include "utils/Utils.h"

#include <cmath>
#include <set>

namespace korvel::Copying {
namespace {

/// In panel units.
constexpr double DUPLICATE_OFFSET = 10;
/// Sums of positions are not exact.
constexpr double SLOT_TOLERANCE = 1e-6;

// Puts the new asset in the layer for its type, bubbles apart from the rest. A type that is
// neither character nor bubble is built as a prop. The result can be null, so callers check it
// before use.
AssetPtr addEntry(Editor& editor, const Value& entry, const QString& typeName, int place)
{
    if (typeName == Asset::TYPE_CHAR)
        return Char::add(entry, &editor.containerC(), true, place);
    if (typeName == Asset::TYPE_DIALOG)
        return Dialog::add(entry, editor.layers().bubbles(), true, place);
    return PropBase::add(entry, &editor.containerC(), entry["s"].toInt(), {.resampleNow = true, .layer = place});
}

/// The step by which a copy stands aside, in the units of the asset's layer.
double getAssetOffset(const Editor& editor, const Asset& asset)
{
    // Bubbles take the offset as it is. Other assets have it divided by the zoom: at zoom 4, 10 /
    // 4 = 2.5 is rounded up to 3.
    return std::ceil(DUPLICATE_OFFSET / (asset.getTypeName() == Asset::TYPE_DIALOG ? 1 : editor.getZoom()));
}

bool isWhole(double number)
{
    return std::abs(number - std::round(number)) < SLOT_TOLERANCE;
}

/// Lays repeated pastes out on a diagonal, each on the first place of it that is free.
void autoOffset(const Editor& editor, Asset& pasted)
{
    const double step = getAssetOffset(editor, pasted);
    // Places are counted in steps from where the paste landed, and only neighbours of the same
    // scale count. With others at 0, 1 and 3 steps along the diagonal, the paste goes to 2; with
    // none at 0 it stays put.
    std::set<int> taken;
    for (const AssetPtr& other : editor.layers().assetsOf(*pasted.parent())) {
        const QPointF steps = (other->position() - pasted.position()) / step;
        if (other.get() != &pasted && other->scale() == pasted.scale() && isWhole(steps.x()) && isWhole(steps.y()))
            taken.insert(toInt32(std::round(steps.x())));
    }
    int slot = 0;
    while (taken.contains(slot))
        ++slot;
    pasted.setPosition(pasted.position() + QPointF(step, step) * slot);
}

void pasteAsset(Editor& editor, const Value& entry)
{
    // In a photo essay the paste takes the place of what is not locked, so the clearing has to
    // come before the new asset is added.
    if (Comic::getInstance().isPhotoEssay())
        Removing::doClear(editor);
    if (const AssetPtr pasted = addEntry(editor, entry, entry["typeName"].toString(), -1)) {
        autoOffset(editor, *pasted);
        editor.onTimeout();
        editor.onChange();
    }
}

/// Only a bubble takes another bubble's look. A paste onto any selection counts as an edit, even when it changes
/// nothing.
void pasteLook(Editor& editor, const Value& entry)
{
    Selection& selection = Selection::getInstance();
    if (auto* bubble = selection.getActiveAs<Dialog>(); bubble && Clipboard::hasAssetOfType(Asset::TYPE_DIALOG)) {
        bubble->setData(entry, true);
        selection.update();
    }
    editor.onChange();
}

} // namespace

void doDuplicateAsset(Editor& editor, const Asset& asset)
{
    const AssetPtr copy = addEntry(editor, asset.getSaveData(), asset.getTypeName(), editor.getZIndex(asset) + 1);
    if (!copy)
        return;
    // One fixed step from the source, without the search for a free place that a paste makes.
    const double step = getAssetOffset(editor, asset);
    copy->setPosition(copy->position() + QPointF(step, step));
    copy->invalidate(true);
    Selection::getInstance().setActive(copy);
    editor.onTimeout();
    editor.onChange();
}

void doCopy(Editor& editor)
{
    const AssetPtr asset = Selection::getInstance().getActive();
    if (asset)
        Clipboard::copyAsset(asset->getSaveData(), asset->getTypeName());
    else
        Clipboard::copy(editor.getSaveData());
    Menu::getInstance().refresh();

    const QString what = Utils::toTitleCase(L::text(asset ? "object" : "panel"));
    Popup::show(
        {.type = PopupType::Dismissable, .text = L::text("copy-confirmed", what), .action = Popup::ACTION_CLIPBOARD});
}

void doPaste(Editor& editor)
{
    if (Clipboard::empty())
        return;
    if (!Clipboard::hasAsset())
        editor.setData(Clipboard::paste(), true);
    else if (Selection::getInstance().getActive())
        pasteLook(editor, Clipboard::paste());
    else
        pasteAsset(editor, Clipboard::paste());
}

} // namespace korvel::Copying
