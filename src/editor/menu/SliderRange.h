#pragma once

#include "events/Dispatcher.h"

#include <optional>

namespace korvel {

/// What a mode's slider adjusts.
struct SliderRange {
    /// For the selected asset; nothing when it has no such thing to adjust.
    static std::optional<SliderRange> of(int mode);

    CommandName command;
    double minimum = 0;
    double maximum = 0;
    double value = 0;
    /// It steps through the sizes of a body part.
    bool isStretch = false;
};

} // namespace korvel
