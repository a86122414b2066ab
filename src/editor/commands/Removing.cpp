/*
 * Deletes the selected asset or clears out the unlocked ones, and tells the editor of the change.
 * doDelete acts on the shared selection, while doClear drops it first, so that it does not hold on
 * to an asset that is being taken out.
 */
#include "editor/commands/Removing.h"

#include "assets/dialogs/Dialog.h"
#include "core/Shell.h"
#include "editor/Editor.h"
#include "editor/panel/PanelRecord.h"
#include "editor/selection/Selection.h"
#include "editor/surface/Camera.h"
#include "editor/surface/PanelLayers.h"
#include "editor/template/Template.h"

namespace korvel::Removing {

void doDelete(Editor& editor)
{
    if (shell().isCharCreate())
        return;
    Selection& selection = Selection::getInstance();
    // Holding this pointer keeps the asset alive for the type check that follows its removal.
    const AssetPtr asset = selection.getActive();
    if (!asset) {
        shell().deletePanel();
        return;
    }

    if (auto* bubble = selection.getActiveAs<Dialog>(); bubble && Template::isActive()) {
        bubble->setText({}, true);
        selection.setActive(nullptr);
    } else {
        asset->unlinkTargets(true);
        selection.remove();
    }
    editor.onChange();
    if (Template::isActive() && asset->getTypeName() == Asset::TYPE_CHAR)
        Template::addScene(editor.layers().getCharIDs());
}

void doClear(Editor& editor, bool ignoreDialogs)
{
    if (Selection& selection = Selection::getInstance(); selection.getActive())
        selection.setActive(nullptr);

    const PanelLayers& layers = editor.layers();
    // The loop runs over a list of its own, so taking assets out of the layers does not upset it.
    const std::vector<AssetPtr> assets = ignoreDialogs ? layers.assetsOf(layers.scene()) : layers.allAssets();
    bool foundLock = false;
    // Bubbles first, so that none is redrawn for losing its target just before it goes itself.
    for (auto asset = assets.rbegin(); asset != assets.rend(); ++asset) {
        if ((*asset)->isLocked())
            foundLock = true;
        else
            PanelLayers::stash(**asset);
    }
    // A single locked asset is enough to leave the camera alone, so that what remains does not
    // shift in view.
    if (!foundLock)
        editor.camera().set({}, PanelRecord::DEF_ZOOM, 0);
    editor.onChange();
}

} // namespace korvel::Removing
