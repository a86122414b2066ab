#pragma once

namespace korvel {

class Asset;
class Editor;
class PropSet;
struct Command;

/// The operations on where things are: the stacking order, flips, locks, groups and the camera. The asset that they
/// are given is the selected one.
namespace Arranging {

/// Past the nearest asset that overlaps it, else by one place; with `isLong`, all the way.
void bringToFront(Editor& editor, Asset& asset, const Command& command);
void sendToBack(Editor& editor, Asset& asset, const Command& command);
void doFlipH(Editor& editor, Asset& asset);
void doFlipV(Editor& editor, Asset& asset);
/// Locks are neither saved nor undone.
void doLock(Editor& editor, Asset& asset);
void doUnlock(Editor& editor);
/// Replaces a set by its members, each where it was on the screen.
void explodePropset(Editor& editor, PropSet& set);

/// A gesture has moved the selection or, without one, the camera.
void onAssetMoved(Editor& editor, const Command& command);
/// Has the tails of the bubbles follow the selection.
void redrawTargets(Editor& editor);

/// One step of a pinch on the scene, and its end.
void scaleScene(Editor& editor, const Command& command);
void endScale(Editor& editor);
/// The same for a turn, which is saved with the next change but is none itself.
void rotateScene(Editor& editor, const Command& command);
void endRotate(Editor& editor);

} // namespace Arranging
} // namespace korvel
