#pragma once

#include "runtime/display/DisplayObject.h"

namespace korvel {

/// The glow round the object's present look, at full strength, in the object's own units.
Face makeHalo(const DisplayObject& object, const Glow& glow);

} // namespace korvel
