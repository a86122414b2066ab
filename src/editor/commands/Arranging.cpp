/*
 * Restacks, flips, locks and ungroups assets, moves the camera, and redraws the bubbles whose
 * tails depend on where things are. Operations that report a change do so last, once the assets
 * and the tails have their final state. `redrawTargets` is the shared step for the tails, used by
 * flips and moves here and by the edits of characters. A pinch or a turn of the scene arrives as
 * steps that move the camera, followed by an end that refreshes the tails.
 */
#include "editor/commands/Arranging.h"

#include "assets/characters/Char.h"
#include "assets/dialogs/Dialog.h"
#include "assets/props/PropSet.h"
#include "editor/Editor.h"
#include "editor/menu/Menu.h"
#include "editor/selection/Selection.h"
#include "editor/surface/Camera.h"
#include "editor/surface/PanelLayers.h"

#include <QtMath>

#include <algorithm>

namespace korvel::Arranging {
namespace {

// The values double as the step through a stack's indexes, in which 0 is the back.
enum Direction { TO_BACK = -1, TO_FRONT = 1 };

// Walks from the asset's own place to the first one that it overlaps. From place 1 in a stack of
// 5, with an overlap at 3 alone, TO_FRONT gives 3, because passing 2 would change nothing that can
// be seen.
int nextPlace(const std::vector<AssetPtr>& stack, const Asset& asset, int place, Direction direction)
{
    for (int index = place + direction; index >= 0 && index < std::ssize(stack); index += direction) {
        if (asset.overlaps(*stack[static_cast<size_t>(index)]))
            return index;
    }
    return place + direction;
}

void rearrange(Editor& editor, Asset& asset, Direction direction, bool allTheWay)
{
    PanelLayers& layers = editor.layers();
    // Places count among the children of the asset's own parent, so nothing leaves its layer.
    const std::vector<AssetPtr> stack = layers.assetsOf(*asset.parent());
    const int end = direction == TO_FRONT ? static_cast<int>(stack.size()) - 1 : 0;
    layers.setZIndex(asset, allTheWay ? end : nextPlace(stack, asset, layers.getZIndex(asset), direction));
    editor.onChange();
}

void onFlipped(Editor& editor)
{
    if (Selection& selection = Selection::getInstance(); selection.getActiveAs<Char>()) {
        selection.updateScale();
        selection.resetParts();
    }
    redrawTargets(editor);
    editor.onChange(false, true);
}

/// A member's entry in the space that its set stands in.
Value entryOutside(const PropSet& set, const PropBase& member)
{
    // The transform settles the position in one go, while turn, flips and scale have to be
    // combined one by one below.
    const QPointF position = set.transform().map(member.position());
    // A mirrored set turns its members the other way.
    const double rotation = set.rotation() + member.rotation() * set.flipX() * set.flipY();
    Value entry = member.getSaveData();
    // In a set turned by 30 degrees and flipped on one axis, a member turned by 10 ends at 30 - 10
    // = 20. Flipped on both axes, the signs cancel and it ends at 40. The angles are radians up to
    // here, but the entry holds degrees.
    return entry.set("x", position.x())
        .set("y", position.y())
        .set("sx", member.flipX() * set.flipX())
        .set("sy", member.flipY() * set.flipY())
        .set("sz", member.scale() * set.scale())
        .set("r", qRadiansToDegrees(rotation))
        .set("z", entry["z"].toInt() + set.zIndex());
}

} // namespace

void bringToFront(Editor& editor, Asset& asset, const Command& command)
{
    rearrange(editor, asset, TO_FRONT, command.isLong);
}

void sendToBack(Editor& editor, Asset& asset, const Command& command)
{
    rearrange(editor, asset, TO_BACK, command.isLong);
}

void doFlipH(Editor& editor, Asset& asset)
{
    asset.flipH();
    onFlipped(editor);
}

void doFlipV(Editor& editor, Asset& asset)
{
    asset.flipV();
    onFlipped(editor);
}

void doLock(Editor&, Asset& asset)
{
    asset.setLocked(true);
    // The commands work on the selected asset, so they would still reach the locked one if it
    // stayed selected.
    Selection::getInstance().setActive(nullptr);
}

void doUnlock(Editor& editor)
{
    for (const AssetPtr& asset : editor.layers().allAssets())
        asset->setLocked(false);
    Menu::getInstance().refresh();
}

void explodePropset(Editor& editor, PropSet& set)
{
    // The entries and the place are read while the set is still in the panel, because `remove`
    // takes it out.
    Value::Items entries;
    for (const auto& member : set.props())
        entries.push_back(entryOutside(set, *member));
    int place = editor.getZIndex(set);
    set.unlinkTargets(true);
    Selection::getInstance().remove();

    for (const Value& entry : entries) {
        const PropPlacement placement{.resampleNow = true, .layer = place};
        if (const auto prop = PropBase::add(entry, &editor.containerC(), entry["s"].toInt(), placement)) {
            prop->showImage();
            // Only a member that was really added uses up a place. From place 4, three members go
            // to 4, 5 and 6; if the second fails, the third goes to 5.
            ++place;
        }
    }
    editor.onTimeout();
    editor.onChange();
}

void onAssetMoved(Editor& editor, const Command& command)
{
    if (auto* bubble = Selection::getInstance().getActiveAs<Dialog>()) {
        // A bubble that a pinch has grown is measured at its new size. Beyond the panel's edge it would be cut off
        // in the panel's picture, text and all, so it is moved back in wherever it fits. One that the user has
        // dragged stays where it was dropped, as long as its origin is inside.
        if (bubble->isDirty()) {
            bubble->resample();
            keepBubbleInside(*bubble, editor.getEditorRect());
        }
        keepInBounds(*bubble, editor.getEditorRect());
    }
    redrawTargets(editor);
    if (command.resampleNow)
        editor.onTimeout();
    editor.onChange(false, true);
}

void redrawTargets(Editor& editor)
{
    Selection& selection = Selection::getInstance();
    if (!selection.getActive()) {
        editor.layers().updateHashAll(true);
    } else if (auto* bubble = selection.getActiveAs<Dialog>()) {
        // A bubble without a target has no tail to follow anything, so it is redrawn only when it
        // is dirty.
        if (bubble->target() || bubble->isDirty())
            bubble->invalidate(true);
        selection.update();
    } else if (editor.getTempScaleFactor() == 1) {
        for (const AssetPtr& attached : selection.getActive()->getDialogs())
            attached->invalidate(true);
    }
}

void scaleScene(Editor& editor, const Command& command)
{
    editor.camera().scaleBy(command.value.toNumber(1), command.pivot);
    editor.onActivity();
}

void endScale(Editor& editor)
{
    editor.layers().updateHashAll();
    editor.layers().invalidateTails();
    // The steps of the pinch report mere activity, so the whole gesture becomes a change here.
    editor.onChange();
}

void rotateScene(Editor& editor, const Command& command)
{
    editor.camera().rotateBy(command.value.toNumber(), command.pivot);
}

void endRotate(Editor& editor)
{
    editor.layers().invalidateTails();
    editor.onActivity();
}

} // namespace korvel::Arranging
