#include "runtime/display/TouchDispatcher.h"

#include "runtime/device/Clock.h"
#include "runtime/display/Stage.h"

#include <QGuiApplication>
#include <QLineF>
#include <QStyleHints>

namespace korvel {
namespace {

/// The longest that a tap lasts, and the longest pause between the taps of a double tap.
constexpr int TAP_MS = 300;
/// How far a second tap may land from the first, in lengths of the least drag.
constexpr double DOUBLE_TAP_REACH = 3;

double distance(QPointF a, QPointF b)
{
    return QLineF(a, b).length();
}

double tapReach()
{
    return DOUBLE_TAP_REACH * QGuiApplication::styleHints()->startDragDistance();
}

std::vector<DisplayObjectPtr> pathAt(QPointF point)
{
    std::vector<DisplayObjectPtr> path;
    for (DisplayObject* object = stage().hitTest(point); object; object = object->parent())
        path.push_back(object->shared_from_this());
    return path;
}

/// Everything on the paths of the touches that changed, each once, and descendants before their ancestors.
std::vector<DisplayObjectPtr> audienceOf(const TouchEvent& event)
{
    std::vector<DisplayObjectPtr> audience;
    for (const Touch& touch : event.touches) {
        if (touch.phase == TouchPhase::Stationary)
            continue;
        for (const DisplayObjectPtr& object : touch.path) {
            std::erase(audience, object);
            audience.push_back(object);
        }
    }
    return audience;
}

} // namespace

TouchDispatcher::TouchDispatcher()
{
    _lateFlush.setSingleShot(true);
    _lateFlush.callOnTimeout([this] { flush(); });
}

void TouchDispatcher::report(const std::vector<FingerReport>& fingers)
{
    const bool onlyMoves =
        std::ranges::all_of(fingers, [](const FingerReport& finger) { return finger.phase == TouchPhase::Moved; });
    if (!onlyMoves)
        flush();
    if (!_isEnabled)
        return;
    for (const FingerReport& finger : fingers) {
        if (finger.phase == TouchPhase::Began)
            begin(finger);
        else
            update(finger);
    }

    // Some systems report each finger by itself. Waiting for the reports already queued lets a pinch see both move.
    if (onlyMoves && std::ranges::count(_touches, TouchPhase::Stationary, &Touch::phase) > 0)
        _lateFlush.start(0);
    else
        flush();
}

void TouchDispatcher::cancel()
{
    flush();
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Ended;
        touch.cancelled = true;
    }
    _lastTap.reset();
    flush();
}

void TouchDispatcher::setEnabled(bool enabled)
{
    _isEnabled = enabled;
    if (!enabled)
        cancel();
}

void TouchDispatcher::begin(const FingerReport& finger)
{
    // A finger that lands twice has had its lifting swallowed somewhere.
    if (_landings.contains(finger.id))
        cancel();
    const qint64 now = Clock::now();
    const std::optional<Contact> last = std::exchange(_lastTap, std::nullopt);
    const bool repeats = last && now - last->time <= TAP_MS && distance(last->position, finger.position) <= tapReach();
    const int tapCount = repeats ? last->tapCount + 1 : 1;
    _landings[finger.id] = {finger.position, now, tapCount};
    _touches.push_back({.id = finger.id,
                        .tapCount = tapCount,
                        .position = finger.position,
                        .previousPosition = finger.position,
                        .path = pathAt(finger.position)});
}

void TouchDispatcher::update(const FingerReport& finger)
{
    const auto touch = std::ranges::find(_touches, finger.id, &Touch::id);
    if (touch == _touches.end() || (finger.phase == TouchPhase::Moved && finger.position == touch->position))
        return;
    touch->phase = finger.phase;
    touch->position = finger.position;
    if (finger.phase == TouchPhase::Ended)
        noteTap(*touch);
}

void TouchDispatcher::noteTap(const Touch& touch)
{
    const Contact& landing = _landings.at(touch.id);
    const qint64 now = Clock::now();
    if (now - landing.time <= TAP_MS && distance(landing.position, touch.position) <= tapReach())
        _lastTap = {touch.position, now, touch.tapCount};
}

void TouchDispatcher::flush()
{
    _lateFlush.stop();
    // The books are closed before anybody listens, because a listener may well cause a cancel.
    const TouchEvent event{_touches};
    for (Touch& touch : _touches) {
        if (touch.phase == TouchPhase::Ended)
            _landings.erase(touch.id);
        touch.phase = TouchPhase::Stationary;
        touch.previousPosition = touch.position;
    }
    std::erase_if(_touches, [this](const Touch& touch) { return !_landings.contains(touch.id); });

    for (const DisplayObjectPtr& object : audienceOf(event))
        object->touched.dispatch(event);
}

} // namespace korvel
