#pragma once

#include "runtime/display/Container.h"

namespace korvel {

/// A handle on the selected bubble: an icon in the middle of a square for the finger. It is named after its icon.
class SelectionButton final : public Container {
public:
    static constexpr double FIXED_SIZE = 64;

    explicit SelectionButton(const QString& iconKey);
};

} // namespace korvel
