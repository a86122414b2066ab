#pragma once

#include "runtime/display/MouseFingers.h"

#include <QQuickWindow>

namespace korvel {

/// The system's window. Keys go to Qt's items as usual, but every touch and mouse event goes to the router, so that
/// the display tree alone decides what is hit; the controls hand their touches on to Qt afterwards.
class NativeWindow final : public QQuickWindow {
public:
    explicit NativeWindow(TouchDispatcher& router) : _router(router) {}

protected:
    bool event(QEvent* event) override;

private:
    QPointF toStage(QPointF point) const { return point * devicePixelRatio(); }
    void onTouch(const QTouchEvent& event);
    void onMouse(const QMouseEvent& event);
    void onWheel(const QWheelEvent& event);
    void cancelTouches();

    TouchDispatcher& _router;
    MouseFingers _mouse;
    bool _isButtonDown = false;
};

} // namespace korvel
