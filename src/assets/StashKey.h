#pragma once

#include <compare>

namespace korvel {

/// Names a list of the asset pool. The assets of one list can stand in for each other.
struct StashKey {
    enum class Kind { Character, Prop, Dialog };

    Kind kind;
    /// A character's skin type or a prop's type.
    int variant = 0;

    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 reads the defaulted comparison as one with a literal 0.
    auto operator<=>(const StashKey&) const = default;
};

} // namespace korvel
