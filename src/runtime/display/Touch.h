#pragma once

#include <QPointF>

#include <memory>
#include <vector>

namespace korvel {

class DisplayObject;

/// There is no hovering phase: a mouse counts only while its button is down.
enum class TouchPhase { Began, Moved, Stationary, Ended };

/// One finger on the stage.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    /// 1 for a single tap, 2 for the second tap of a double tap, and so on.
    int tapCount = 1;
    /// The system took the touch away, or the window lost the focus. The phase is then Ended, where the finger last
    /// was: finish the gesture, but do not take it for a tap or a drop.
    bool cancelled = false;
    QPointF position;         ///< On the stage.
    QPointF previousPosition; ///< On the stage, at the event before.
    /// The object hit when the touch began, then its ancestors of that moment up to the stage. They all hear of the
    /// touch until it ends, also when they have left the stage meanwhile.
    std::vector<std::shared_ptr<DisplayObject>> path;

    /// The object hit when the touch began; the stage when there was none.
    DisplayObject* target() const { return path.empty() ? nullptr : path.front().get(); }
    QPointF location(const DisplayObject& space) const;
    QPointF previousLocation(const DisplayObject& space) const;

    /// Whether the touch began on the object or on one of its descendants.
    bool isOn(const DisplayObject& object) const;

    /// The first object of the path that is a T, or null.
    template <class T>
    std::shared_ptr<T> nearest() const
    {
        for (const auto& object : path) {
            if (auto match = std::dynamic_pointer_cast<T>(object))
                return match;
        }
        return nullptr;
    }
};

/// Sent whenever a finger lands, moves or lifts.
struct TouchEvent {
    /// Every finger on the stage, in the order in which they landed.
    std::vector<Touch> touches;

    /// Those that began on the object or on one of its descendants.
    std::vector<Touch> touchesOn(const DisplayObject& object) const;
};

} // namespace korvel
