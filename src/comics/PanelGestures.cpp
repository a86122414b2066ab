/*
 * Turns touch events into a tap or into one gesture object. onTouch() picks out the fingers that
 * count and passes them on by phase, while `_state` records what they may still become. A long
 * press or a spread calls engage(), after which moves go to `_gesture`; the last lift or an abort
 * takes it back through disengage(). Engaging switches scrolling off and disengaging switches it
 * on again, so both must go through these two methods. `_fingerIDs`, the board's preview and
 * `_state` have to be reset together.
 */
#include "comics/PanelGestures.h"

#include "comics/Comic.h"
#include "comics/CopyDrag.h"
#include "comics/GridLayout.h"
#include "comics/ReorderDrag.h"
#include "comics/SpreadResize.h"
#include "comics/TrashDrag.h"
#include "core/Globals.h"

#include <QLineF>

namespace korvel {
namespace {

constexpr int LONG_PRESS_MS = 500;
/// A finger that has gone further than this many stage pixels is neither tapping nor pressing.
constexpr double MOVE_THRESHOLD = 44;

bool isInPhase(const std::vector<Touch>& fingers, TouchPhase phase)
{
    return std::ranges::count(fingers, phase, &Touch::phase) > 0;
}

} // namespace

PanelGestures::PanelGestures(PanelBoard& board) : _board(board)
{
    _board.touched.connect(this, [this](const TouchEvent& event) { onTouch(event); });
}

void PanelGestures::setHost(GridHost* grid, StripHost* strip)
{
    // Naming the same host again must not interrupt a gesture under way.
    if (grid == _grid && strip == _strip)
        return;
    abort();
    // A copy may still be waiting for its answer or its record; dropping the handlers keeps it
    // from pasting into the former host.
    _tenure.dropHandlers();
    _grid = grid;
    _strip = strip;
}

void PanelGestures::abort()
{
    // Cleared first, so that disengage() returns to Idle. Fingers still down are then ignored,
    // since only a touch that begins is admitted.
    _fingerIDs.clear();
    if (const auto gesture = disengage())
        gesture->abort();
    _board.preview() = {};
}

void PanelGestures::onTouch(const TouchEvent& event)
{
    std::vector<Touch> fingers;
    for (const Touch& touch : event.touchesOn(_board)) {
        // The grid admits a second finger, the strip only one.
        const bool hasRoom = _fingerIDs.empty() || (_grid && _fingerIDs.size() == 1);
        if (touch.phase == TouchPhase::Began && hasRoom && (_grid || _strip))
            _fingerIDs.push_back(touch.id);
        if (std::ranges::count(_fingerIDs, touch.id) > 0)
            fingers.push_back(touch);
    }
    if (std::ranges::count(fingers, true, &Touch::cancelled) > 0) {
        abort();
        return;
    }
    if (!fingers.empty() && fingers.front().phase == TouchPhase::Began)
        onFirstFinger(fingers.front());
    if (fingers.size() == 2 && fingers.back().phase == TouchPhase::Began)
        onSecondFinger(fingers);
    if (isInPhase(fingers, TouchPhase::Moved))
        onMove(fingers);
    if (isInPhase(fingers, TouchPhase::Ended))
        onLift(fingers);
}

void PanelGestures::onFirstFinger(const Touch& touch)
{
    _state = State::Pressed;
    _grabPoint = touch.position;
    _hasStrayed = false;
    const PanelPtr panel = touch.nearest<ComicPanel>();
    // A placeholder is held too, since it can be tapped, but it gets no long press and so is never
    // lifted.
    _board.preview() = {.held = panel};
    if (panel && !panel->isPlaceholder()) {
        Comic::getInstance().setRecentPanelKey(panel->getKey());
        awaitLongPress();
    }
}

void PanelGestures::onSecondFinger(std::span<const Touch> fingers)
{
    const bool canReorder = Comic::getInstance().canReorderPanels();
    if (_state == State::Engaged) {
        _board.rememberPosition();
        // The lock takes a strong reference before engage() destroys the one-finger drag, so the
        // lifted panel and its ghost carry over to the new gesture.
        if (canReorder)
            engage(std::make_unique<ReorderDrag>(_board, *_grid, _lift.lock()));
        return;
    }
    const PanelPtr& panel = _board.preview().held;
    _state = panel ? State::Pinching : State::Spent;
    if (!panel)
        return;
    _board.rememberPosition();
    _board.surface().setScrollEnabled(false);
    _grabPoint = middleOf(fingers);
    _startDistance = SpreadResize::distanceOf(fingers);
    // A long press with two fingers starts a reorder, so without that right the timer stops.
    // Otherwise a timer still running from the first finger goes on, and one that has stopped
    // starts afresh.
    if (!canReorder)
        _longPress.stop();
    else if (!panel->isPlaceholder() && !_longPress.isRunning())
        awaitLongPress();
}

void PanelGestures::onMove(std::span<const Touch> fingers)
{
    if (_state == State::Pressed) {
        // Once set, this stays set for the whole touch: a finger that goes 50 pixels away and
        // comes back no longer taps.
        _hasStrayed = _hasStrayed || QLineF(_grabPoint, fingers.front().position).length() > MOVE_THRESHOLD;
        if (_hasStrayed || _board.surface().hasScrolled())
            _longPress.stop();
    }
    if (_state == State::Pinching && Comic::getInstance().canResizePanels() &&
        SpreadResize::isSpread(fingers, _startDistance))
        engage(std::make_unique<SpreadResize>(_board, *_grid, fingers, _startDistance));
    // Not an else branch: a resize engaged just above gets the same event as its first move.
    if (_state == State::Engaged)
        _gesture->move(fingers);
}

void PanelGestures::onLift(std::span<const Touch> fingers)
{
    const bool isLast = std::ranges::count(fingers, TouchPhase::Ended, &Touch::phase) == std::ssize(fingers);
    // Two fingers that only touched a panel end as a resize does, which saves the height that its row gave it.
    if (_state == State::Pinching && Comic::getInstance().canResizePanels())
        engage(std::make_unique<SpreadResize>(_board, *_grid, fingers, _startDistance));
    if (!isLast && _gesture && _gesture->outlastsFinger())
        return;
    const bool isTap =
        _state == State::Pressed && _board.preview().held && !_hasStrayed && !_board.surface().hasScrolled();
    // The tap is described now because tapOf() needs the held panel, which is let go of below.
    const PanelTap tap = isTap ? tapOf(fingers.front()) : PanelTap();
    // With two fingers the position was already remembered when the second one came down. The
    // count is read before the ids are cleared.
    if (isTap || (_gesture && _fingerIDs.size() == 1))
        _board.rememberPosition();
    // The ids of both fingers stay until the last one lifts, and disengage() chooses between Idle
    // and Spent by them.
    if (isLast)
        _fingerIDs.clear();

    // The gesture is out of `_gesture` by the time finish() runs, so an abort() from inside it
    // cannot reach it a second time. The preview is still in place during the call.
    if (const auto gesture = disengage())
        gesture->finish();
    _board.preview() = {};
    // Sent last, when the state is clean, so that a handler may change the host.
    if (isTap)
        tapped.dispatch(tap);
}

void PanelGestures::awaitLongPress()
{
    _longPress.start(LONG_PRESS_MS, [this] { onLongPress(); });
}

void PanelGestures::onLongPress()
{
    Container* layer = _board.parent()->parent();
    // With fewer than two panels nothing is lifted and the state stays as it is, so a single
    // finger can still end as a tap.
    if (!layer || Comic::getInstance().getNumPanels() < 2)
        return;
    const Lift lift = std::make_shared<LiftedPanel>(_board, *layer, _grabPoint);
    // Only a weak reference is kept here, so the ghost goes as soon as the gesture and its
    // handlers release the lift.
    _lift = lift;
    if (_strip)
        engage(std::make_unique<CopyDrag>(*_strip, _tenure, lift));
    else if (_state == State::Pinching)
        engage(std::make_unique<ReorderDrag>(_board, *_grid, lift));
    else
        engage(std::make_unique<TrashDrag>(_board, *_grid, lift));
}

void PanelGestures::engage(std::unique_ptr<PanelGesture> gesture)
{
    _state = State::Engaged;
    _gesture = std::move(gesture);
    _longPress.stop();
    _board.surface().setScrollEnabled(false);
}

PanelTap PanelGestures::tapOf(const Touch& touch) const
{
    const Comic& comic = Comic::getInstance();
    const ComicPanel& panel = *_board.preview().held;
    PanelTap tap{_grid ? Globals::MODE_COMIC : Globals::MODE_MAIN, panel.getKey(), panel.getTargetType(touch.target())};
    // Without a panel the index below would be -1. A width of 0 means that the row has no room for
    // a new panel.
    if (panel.isPlaceholder() && comic.getNumPanels() > 0) {
        const int previousWidth = comic.getPanels()[comic.getNumPanels() - 1]->getWidth();
        tap.newPanelWidth =
            GridLayout::newPanelWidth(previousWidth, panel.getSpaceLeftInRow(), comic.limits().minWidth);
    }
    return tap;
}

std::unique_ptr<PanelGesture> PanelGestures::disengage()
{
    _state = _fingerIDs.empty() ? State::Idle : State::Spent;
    _longPress.stop();
    _board.surface().setScrollEnabled(true);
    // Moving out leaves `_gesture` null, which later checks rely on.
    return std::move(_gesture);
}

} // namespace korvel
