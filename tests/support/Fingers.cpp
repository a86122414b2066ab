/*
 * Turns gestures into touch and key events for the current window. Whole gestures are built from
 * `press`, `slideFingers` and `release`, which meet in `send`; that keeps `fingersDown` as the
 * shared record of where each finger rests. Time passes on the virtual clock between events, so
 * holds and pauses cost no real waiting. A finger has to be pressed before it can slide or be
 * released.
 */
#include "support/Fingers.h"

#include "runtime/device/Clock.h"
#include "runtime/display/Stage.h"
#include "runtime/display/Window.h"

#include <QCoreApplication>
#include <QTest>
#include <QWindow>
#include <qtestsupport_gui.h>

namespace korvel::Fingers {
namespace {

constexpr int CONTACT_MS = 40;
constexpr int REST_MS = 120;
constexpr int FRAME_MS = 16;
constexpr int SLIDE_STEPS = 10;

// Positions are rounded to whole pixels here, and events are built from these rounded values.
std::map<int, QPoint> fingersDown;

QWindow* window()
{
    return &Window::current()->nativeWindow();
}

QPointingDevice* touchScreen()
{
    static QPointingDevice* const device = QTest::createTouchDevice();
    return device;
}

/// Sends one event in which the fingers that are named take the state, and the others rest. It goes in as the
/// platform's own would: QTest's touch sequence sleeps a millisecond before each event, only to keep Qt's timestamps
/// apart, which the app does not read, and that sleep would make up most of a measured touch move.
void send(QEventPoint::State state, const std::map<int, QPointF>& points)
{
    for (const auto& [finger, point] : points)
        fingersDown[finger] = point.toPoint();
    QList<QEventPoint> event;
    for (const auto& [finger, point] : fingersDown) {
        // In a pinch, the second press sends finger 1 as pressed and finger 0 as stationary.
        const auto pointState = points.contains(finger) ? state : QEventPoint::Stationary;
        event.append(QEventPoint(finger, pointState, point, window()->mapToGlobal(QPointF(point))));
    }
    // Lifted fingers go only after the event is built, since it must still name them.
    if (state == QEventPoint::Released)
        std::erase_if(fingersDown, [&](const auto& finger) { return points.contains(finger.first); });
    qt_handleTouchEventv2(window(), touchScreen(), event);
    QCoreApplication::processEvents();
}

void touchBriefly(QPointF point, int milliseconds)
{
    press(point);
    Clock::advance(milliseconds);
    release();
}

void liftFromRest()
{
    // The rest after the last move keeps the lift from counting as a flick.
    Clock::advance(REST_MS);
    releaseAll();
    Clock::advance(PAUSE_MS);
}

} // namespace

QPointF centerOf(const DisplayObject& object)
{
    return object.boundsIn(stage()).center();
}

void tap(QPointF point)
{
    longPress(point, CONTACT_MS);
}

void tap(const DisplayObject& object)
{
    tap(centerOf(object));
}

void doubleTap(QPointF point)
{
    touchBriefly(point, CONTACT_MS);
    // Just 40 ms lie between the two touches; the long pause follows the second one, inside `tap`.
    Clock::advance(CONTACT_MS);
    tap(point);
}

void longPress(QPointF point, int milliseconds)
{
    touchBriefly(point, milliseconds);
    Clock::advance(PAUSE_MS);
}

void drag(QPointF from, QPointF to)
{
    press(from);
    slide(to);
    liftFromRest();
}

void drag(const DisplayObject& object, QPointF by)
{
    const QPointF from = centerOf(object);
    drag(from, from + by);
}

void pinch(const Pair& from, const Pair& to)
{
    press(from[0], 0);
    press(from[1], 1);
    slideFingers({{0, to[0]}, {1, to[1]}});
    liftFromRest();
}

void press(QPointF point, int finger)
{
    send(QEventPoint::Pressed, {{finger, point}});
}

void moveFingers(const std::map<int, QPointF>& points)
{
    send(QEventPoint::Updated, points);
}

void release(int finger)
{
    // `at` throws for a finger that is not down.
    send(QEventPoint::Released, {{finger, fingersDown.at(finger)}});
}

void releaseAll()
{
    // Hands over a copy, as `send` erases from `fingersDown` while it still reads the points.
    send(QEventPoint::Released, {fingersDown.begin(), fingersDown.end()});
}

void cancel()
{
    QTouchEvent event(QEvent::TouchCancel, touchScreen());
    QCoreApplication::sendEvent(window(), &event);
    // Empties `fingersDown` as well; otherwise the next press would still carry the old fingers as
    // stationary.
    releaseAll();
}

void slideFingers(const std::map<int, QPointF>& points)
{
    // Each step overwrites `fingersDown`, so the starting points are copied first. From x = 100 to
    // 200, step 3 is at 130, and the ten steps take 160 ms.
    const auto starts = fingersDown;
    for (int step = 1; step <= SLIDE_STEPS; ++step) {
        std::map<int, QPointF> now;
        for (const auto& [finger, end] : points)
            now[finger] = starts.at(finger) + (end - starts.at(finger)) * step / SLIDE_STEPS;
        Clock::advance(FRAME_MS);
        moveFingers(now);
    }
}

void type(const QString& text)
{
    // Goes by whole code points, so a character outside the basic plane is sent as one key and not
    // as two halves.
    for (const char32_t letter : text.toUcs4()) {
        if (letter == '\n' || letter == '\b')
            QTest::keyClick(window(), letter == '\n' ? Qt::Key_Return : Qt::Key_Backspace);
        else
            QTest::sendKeyEvent(QTest::Click, window(), Qt::Key_unknown, QString::fromUcs4(&letter, 1), Qt::NoModifier);
    }
}

} // namespace korvel::Fingers
