#pragma once

#include <functional>

namespace korvel {

/// Runs the event loop until `condition` holds. Virtual time stands still meanwhile. False when it gives up.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition);

/// Runs the event loop until no request is under way, not even one that a reply has started.
void waitForNetwork();

} // namespace korvel
