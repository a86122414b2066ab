#pragma once

#include "runtime/display/Container.h"

namespace korvel {

/// The pad on which the user aims a character's eyes.
class EyeMover final : public Container {};

} // namespace korvel
