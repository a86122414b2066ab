#pragma once

#include <QString>

namespace korvel {

/// Has the process draw offscreen with the software renderer, and keep its runtime and data files in `folder`, so that
/// tests and measurements need no display and leave the user's own files alone. Called before the application is made.
void runHeadless(const QString& folder);

} // namespace korvel
