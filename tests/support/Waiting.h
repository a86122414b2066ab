#pragma once

#include <functional>

namespace korvel {

/// Runs the event loop until the condition holds. False after a generous real time; the Clock is left alone.
[[nodiscard]] bool waitUntil(const std::function<bool()>& condition);

/// Runs the event loop until every HTTP request has called back, also those that the answers lead to.
void finishRequests();

} // namespace korvel
