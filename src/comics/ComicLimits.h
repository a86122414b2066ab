#pragma once

#include "runtime/data/Value.h"

namespace korvel {

/// What a comic allows and how its panels look. Sizes are in panel units.
struct ComicLimits {
    static constexpr int DEF_WIDTH = 295;
    static constexpr int DEF_HEIGHT = 300;
    /// Also the width of a row of the grid.
    static constexpr int MAX_WIDTH = 900;
    static constexpr int MIN_HEIGHT = 100;
    static constexpr int MAX_HEIGHT = 900;

    int defWidth = DEF_WIDTH;
    int defHeight = DEF_HEIGHT;
    int minWidth = DEF_WIDTH;
    int maxWidth = MAX_WIDTH;
    int minHeight = MIN_HEIGHT;
    int maxHeight = MAX_HEIGHT;
    bool fixedWidth = false;
    bool fixedHeight = false;
    bool lockBorders = false;

    int maxPanels = 0;
    bool maxPanelsFixed = false;

    bool presetCharsOnly = false;
    bool presetPosesOnly = false;

    bool hasPanelTitles = false;
    bool hasPanelDescriptions = false;

    /// Takes what the server's comic data names. Only the border lock and the bands go off when it is silent.
    void read(const Value& data);
};

} // namespace korvel
