#pragma once

#include "editor/selection/AssetDrag.h"
#include "editor/selection/PartTouches.h"
#include "editor/selection/Pinch.h"
#include "editor/selection/ScenePan.h"

namespace korvel {

class BubbleHandles;

/// Decides, by the mode and by what lies under the fingers, which gesture each touch of the stage belongs to.
class TouchRouter {
public:
    TouchRouter(Selection& selection, PartTargets& targets, BubbleHandles& handles);

    void route(const TouchEvent& event);

    void onModeChange();
    /// Forgets the gestures under way, whose asset is no longer the selection.
    void dropGestures();

private:
    /// Whether the editor is to hear that the user is busy.
    enum class Outcome { Handled, Dropped };

    bool isBlocked() const;
    bool isTapBeside(const TouchEvent& event) const;
    bool isWorkingOnJoint() const;

    Outcome dispatch(const TouchEvent& event);
    Outcome onTapBeside();
    Outcome routeToScene(const TouchEvent& event);
    Outcome routeToParts(const TouchEvent& event);
    Outcome routeToAssets(const TouchEvent& event);
    void touchAsset(const Touch& touch);
    void noteActivity(const TouchEvent& event) const;

    Selection& _selection;
    BubbleHandles& _handles;
    AssetDrag _assetDrag;
    ScenePan _pan;
    Pinch _pinch;
    PartTouches _parts;
    /// Since the first finger landed, nothing has been moved and no second finger has joined it.
    bool _mayBeTap = false;
};

} // namespace korvel
