#pragma once

#include "Drawing.h"

namespace korvel::art {

/// A compressed vector movie file of one frame, whose only child is `clip`. Clips carry no names in it: the app takes
/// those from the meta files.
QByteArray writeMovie(const Drawing& clip);

} // namespace korvel::art
