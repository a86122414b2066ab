#pragma once

#include "editor/menu/MenuSituation.h"
#include "editor/menu/ModeParams.h"

namespace korvel {

/// Where "back" leads from a mode.
struct BackStep {
    /// `recentPool` is the pool that the picker listed last.
    static BackStep from(int mode, const MenuSituation& situation, int recentPool);

    /// Nothing: the asset is deselected.
    std::optional<int> mode;
    ModeParams params = {};
    bool force = false;
    /// The mode is left with the less used buttons unfolded.
    bool showMore = false;
};

} // namespace korvel
