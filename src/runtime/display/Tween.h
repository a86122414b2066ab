#pragma once

#include "runtime/base/Lifetime.h"

#include <functional>

namespace korvel {

class DisplayObject;

namespace Tween {

/// Calls `apply` at once with 0 and then on every frame with the progress, eased in and out along a sine, up to
/// exactly 1; then `onDone`. Everything stops when the owner dies.
void run(const Lifetime* owner, double seconds, std::function<void(double)> apply, std::function<void()> onDone = {});

/// Takes the object's alpha from 0 to 1.
void fadeIn(DisplayObject& object, double seconds, std::function<void()> onDone = {});

} // namespace Tween
} // namespace korvel
