/*
 * Turns the window's touch, mouse and wheel events into calls on the router and the display tree.
 * Touch screen points go to the router directly and the mouse goes through MouseFingers first,
 * both in stage pixels. The wheel skips the router and is offered to the object under the pointer,
 * then to its ancestors.
 */
#include "runtime/display/NativeWindow.h"

#include "runtime/display/Stage.h"

namespace korvel {
namespace {

TouchPhase phaseOf(const QEventPoint& point)
{
    if (point.state() == QEventPoint::Pressed)
        return TouchPhase::Began;
    // Stationary points would count as moved here, but onTouch() drops them beforehand.
    return point.state() == QEventPoint::Released ? TouchPhase::Ended : TouchPhase::Moved;
}

bool isFromTouchScreen(const QInputEvent& event)
{
    return event.deviceType() == QInputDevice::DeviceType::TouchScreen;
}

} // namespace

bool NativeWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: onTouch(*static_cast<QTouchEvent*>(event)); break;
    case QEvent::TouchCancel: cancelTouches(); break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: onMouse(*static_cast<QMouseEvent*>(event)); break;
    case QEvent::Wheel: onWheel(*static_cast<QWheelEvent*>(event)); break;
    case QEvent::FocusOut:
    // The release may never arrive after these, so the touches end now. Qt still has to handle the
    // event itself, hence the fallthrough.
    case QEvent::Hide: cancelTouches(); [[fallthrough]];
    default: return QQuickWindow::event(event);
    }
    event->accept();
    return true;
}

void NativeWindow::onTouch(const QTouchEvent& event)
{
    if (!isFromTouchScreen(event))
        return;
    std::vector<FingerReport> fingers;
    for (const QEventPoint& point : event.points()) {
        if (point.state() != QEventPoint::Stationary)
            fingers.push_back({point.id(), phaseOf(point), toStage(point.position())});
    }
    _router.report(fingers);
}

void NativeWindow::onMouse(const QMouseEvent& event)
{
    // Some systems echo the first finger as a mouse.
    if (isFromTouchScreen(event))
        return;
    // Moves and other buttons leave the flag alone, so a drag stays down until the left button is
    // released. A double click counts as a press.
    if (event.button() == Qt::LeftButton)
        _isButtonDown = event.type() != QEvent::MouseButtonRelease;
    _router.report(_mouse.follow(toStage(event.position()), _isButtonDown, event.modifiers()));
}

void NativeWindow::onWheel(const QWheelEvent& event)
{
    if (!_router.isEnabled())
        return;
    // Pixel deltas are preferred, and a plain wheel has only angles. An angle delta of 120 at a
    // pixel ratio of 2 becomes 240.
    const QPointF turn = toStage(event.pixelDelta().isNull() ? event.angleDelta() : event.pixelDelta());
    DisplayObject* object = stage().hitTest(toStage(event.position()));
    // Both axes are added up and negated, so turning the wheel towards the user gives a positive
    // distance. The climb stops at the first object that uses it.
    while (object && !object->takeWheel(-(turn.x() + turn.y())))
        object = object->parent();
}

void NativeWindow::cancelTouches()
{
    _isButtonDown = false;
    _mouse.reset();
    _router.cancel();
}

} // namespace korvel
