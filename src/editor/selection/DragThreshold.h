#pragma once

#include "runtime/device/Clock.h"

namespace korvel {

/// Tells a drag from the trembling of a tap. Make it when the finger lands.
class DragThreshold {
public:
    static constexpr double INITIAL_MOVE_DISTANCE_THRESHOLD = 2;
    static constexpr int INITIAL_MOVE_TIMEOUT = 200;

    /// A move counts when it is long enough, or once the finger has rested for a moment.
    bool isPassedBy(double distance) const
    {
        return distance > INITIAL_MOVE_DISTANCE_THRESHOLD || Clock::now() - _landedAt > INITIAL_MOVE_TIMEOUT;
    }

private:
    qint64 _landedAt = Clock::now();
};

} // namespace korvel
