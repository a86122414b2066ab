/*
 * Decides which gesture handler gets a stage event. A part drag under way comes first, then a tap
 * beside the selection, and after those the mode chooses between scene, parts and assets.
 * `_mayBeTap` runs through the whole gesture: a single landing finger sets it, and a second finger
 * or a movement noted by a handler clears it. The outcome tells route() whether the event counts
 * as activity.
 */
#include "editor/selection/TouchRouter.h"

#include "core/Globals.h"
#include "core/Shell.h"
#include "editor/Editor.h"
#include "editor/menu/EyeMover.h"
#include "editor/menu/Menu.h"
#include "editor/selection/BubbleHandles.h"
#include "editor/selection/Selection.h"
#include "runtime/controls/Slider.h"
#include "ui/Popup.h"

namespace korvel {

using namespace Globals;

namespace {

/// A tap beside the selection needs twice the usual distance in time from the press before it.
constexpr double TAP_BESIDE_CAUTION = 2;

bool isCameraMode(int mode)
{
    return mode == MODE_PAN || mode == MODE_ZOOM;
}

bool isAway(const Touch& touch)
{
    return Editor::getInstance().isAway(touch);
}

bool hasEnded(const Touch& touch)
{
    return touch.phase == TouchPhase::Ended;
}

} // namespace

TouchRouter::TouchRouter(Selection& selection, PartTargets& targets, BubbleHandles& handles)
    : _selection(selection),
      _handles(handles),
      _assetDrag(selection),
      _pan(selection),
      _pinch(selection),
      _parts(selection, targets)
{
}

void TouchRouter::route(const TouchEvent& event)
{
    // A popup or spinner can appear in mid-gesture, so the part drag is let go and the coming
    // release cannot pass for a tap.
    if (isBlocked() || event.touches.empty()) {
        _mayBeTap = false;
        _parts.drop();
        return;
    }
    if (event.touches.size() > 1)
        _mayBeTap = false;
    else if (event.touches.front().phase == TouchPhase::Began)
        _mayBeTap = true;

    if (dispatch(event) == Outcome::Handled)
        noteActivity(event);
}

void TouchRouter::onModeChange()
{
    _pinch.forgetKind();
}

void TouchRouter::dropGestures()
{
    _assetDrag.drop();
    _pinch.drop();
    _parts.drop();
}

bool TouchRouter::isBlocked() const
{
    return Popup::isVisible() || shell().spinnerVisible() || !_selection.isOnStage();
}

bool TouchRouter::isWorkingOnJoint() const
{
    return _selection.getMode() == MODE_PARTS_MOVE && !_selection.getSelectedPart().isEmpty();
}

bool TouchRouter::isTapBeside(const TouchEvent& event) const
{
    const Touch& touch = event.touches.front();
    if (!_mayBeTap || !hasEnded(touch) || touch.cancelled || touch.tapCount != 1 || isWorkingOnJoint())
        return false;
    // In the character task a tap beside goes back a step, but just when a part is selected.
    if (shell().isCharCreate() && _selection.getSelectedPart().isEmpty())
        return false;
    return Editor::getInstance().isAway(touch, _selection.getActive().get());
}

TouchRouter::Outcome TouchRouter::dispatch(const TouchEvent& event)
{
    // The drag keeps its finger even when that finger is by now beside the selection or others
    // have joined it.
    if (_parts.continueDrag(event))
        return isWorkingOnJoint() ? Outcome::Dropped : Outcome::Handled;
    if (isTapBeside(event))
        return onTapBeside();
    if (isCameraMode(_selection.getMode()))
        return routeToScene(event);
    return Selection::isPartMode() ? routeToParts(event) : routeToAssets(event);
}

TouchRouter::Outcome TouchRouter::onTapBeside()
{
    Menu& menu = Menu::getInstance();
    if (menu.accidentalDblTap(TAP_BESIDE_CAUTION))
        return Outcome::Dropped;
    if (shell().isCharCreate()) {
        menu.onBack();
    } else if (_selection.getMode() != MODE_EYES || !menu.moverHasMoved()) {
        // Not reached in the eyes mode once the mover has moved; the tap then leaves the selection
        // as it is.
        _selection.setActive(nullptr);
        menu.resetShowMore();
        menu.refresh();
    }
    return Outcome::Handled;
}

TouchRouter::Outcome TouchRouter::routeToScene(const TouchEvent& event)
{
    const auto& touches = event.touches;
    if (touches.size() > 1) {
        _pinch.onTouches(touches[0], touches[1], Pinch::Subject::Scene);
        // A pan that turned into a pinch gets no single-finger release if the fingers lift
        // together, so it is recorded here.
        if (std::ranges::all_of(touches, hasEnded))
            _pan.finish();
    } else if (isAway(touches[0])) {
        _pan.onTouch(touches[0]);
        _mayBeTap = _mayBeTap && !_pan.hasMoved();
    }
    return Outcome::Handled;
}

TouchRouter::Outcome TouchRouter::routeToParts(const TouchEvent& event)
{
    const int mode = _selection.getMode();
    const Touch& first = event.touches.front();
    const bool isSingle = event.touches.size() == 1;
    // Outside the joint mode the slightest movement rules out a tap.
    if (first.phase == TouchPhase::Moved && mode != MODE_PARTS_MOVE)
        _mayBeTap = false;

    // With a joint selected, a finger beside the character works on the part as well, so it need
    // not cover what it moves.
    if (isSingle && isWorkingOnJoint()) {
        if (isAway(first) || first.isOn(_selection))
            _parts.onTouch(first);
        return Outcome::Dropped;
    }
    // What counts is one finger on the overlay, however many are down elsewhere.
    if (const auto onOverlay = event.touchesOn(_selection); onOverlay.size() == 1)
        _parts.onTouch(onOverlay.front());
    else if (!isSingle)
        _assetDrag.finish();
    else if ((mode == MODE_PARTS_LOOKS || mode == MODE_PARTS_COLORS) && first.nearest<Asset>())
        touchAsset(first);
    return Outcome::Handled;
}

TouchRouter::Outcome TouchRouter::routeToAssets(const TouchEvent& event)
{
    const int mode = _selection.getMode();
    const Touch& touch = event.touches.front();
    if (event.touches.size() > 1) {
        // The drag's movement is passed on to the pinch, which then records both together at its
        // end.
        if (_assetDrag.handOver())
            _pinch.noteChange();
        if (_selection.getActive())
            _pinch.onTouches(touch, event.touches[1], Pinch::Subject::Asset);
    } else if (touch.nearest<EyeMover>() || touch.nearest<Slider>()) {
        // These controls handle their own touches, so the asset beneath must not move with them.
        return Outcome::Dropped;
    } else if (touch.nearest<SelectionButton>()) {
        _handles.onTouch(touch);
    } else if (mode != MODE_EYES) {
        const bool isOnAsset = touch.nearest<Asset>() != nullptr;
        // While recording, assets do not react to the finger and moves are ignored, but a landing
        // or release beside them still gets through.
        const bool isFrozen = mode == MODE_RECORD && (isOnAsset || touch.phase == TouchPhase::Moved);
        if (!isFrozen && (isOnAsset || (_selection.getActive() && isAway(touch))))
            touchAsset(touch);
    }
    return Outcome::Handled;
}

void TouchRouter::touchAsset(const Touch& touch)
{
    if (shell().isCharCreate())
        return;
    // After a pinch the finger that stays down sends moves, which keep the kind; its release, or a
    // fresh landing, ends that.
    if (touch.phase == TouchPhase::Began || hasEnded(touch))
        _pinch.forgetKind();
    _assetDrag.onTouch(touch);
    _mayBeTap = _mayBeTap && !_assetDrag.hasMoved();
}

void TouchRouter::noteActivity(const TouchEvent& event) const
{
    // A lone finger with nothing selected is no activity outside the camera modes.
    const bool isBusy = _selection.getActive() || isCameraMode(_selection.getMode()) || event.touches.size() > 1;
    if (isBusy && !shell().isCharCreate())
        _selection.changed.dispatch({.type = Dispatcher::ACTIVITY});
}

} // namespace korvel
