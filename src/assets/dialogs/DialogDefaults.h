#pragma once

#include "assets/dialogs/BubbleLook.h"
#include "runtime/data/Value.h"

namespace korvel {

/// What a bubble looks like when nothing else is said. All bubbles share one set of defaults.
struct DialogDefaults {
    /// From the platform data; a stored bubble falls back to these.
    int fontSize = 12;
    BubbleLook look;

    /// The user's latest choices, which a new bubble starts with. Shape and tail are not among them.
    struct Recent {
        BubbleLook look;
        int font = 0;
        int textColorID = Palette::BLACK_ID;
    };

    static DialogDefaults& shared();

    /// A key that the data lacks leaves its default as it is.
    void read(const Value& platformData);
    /// They begin as the defaults of the moment when they are first asked for.
    Recent& recent();

private:
    std::optional<Recent> _recent;
};

} // namespace korvel
