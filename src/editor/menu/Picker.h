#pragma once

#include "runtime/display/Container.h"

namespace korvel {

/// A list of thumbnails to choose from.
class Picker final : public Container {
public:
    /// Widens the prop picker to its full number of lines. Called once, at start-up.
    static void init();
    /// The words of the last character search, while they are remembered.
    static QString recentCharKeywords();
};

} // namespace korvel
