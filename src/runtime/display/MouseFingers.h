#pragma once

#include "runtime/display/TouchDispatcher.h"

namespace korvel {

/// Lets a mouse stand in for fingers: its left button is one, and Ctrl adds a second, mirrored about an anchor.
class MouseFingers {
public:
    /// What the pointer, now at this stage point, means for the fingers. Often nothing.
    std::vector<FingerReport> follow(QPointF pointer, bool isButtonDown, Qt::KeyboardModifiers modifiers);
    /// The touches were cancelled; the button may never be seen to come up.
    void reset() { _fingersDown = 0; }

private:
    std::vector<FingerReport> reports(TouchPhase phase) const;

    QPointF _pointer;
    QPointF _anchor;
    int _fingersDown = 0;
};

} // namespace korvel
