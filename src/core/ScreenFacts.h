#pragma once

namespace korvel {

/// What the app has worked out about the screen that it runs on.
struct ScreenFacts {
    /// The stage side that a row of seven large buttons needs.
    static constexpr int SMALL_SCREEN_SIZE = 480;

    /// A phone whose short side measures at most two inches.
    bool isSmallScreen = false;
    /// A small screen that the task has asked to treat as a large one.
    bool isHighResSmallScreen = false;
    bool isLandscape = false;
    /// The long side divided by the short one.
    double screenRatio = 1;
    /// The stage side that the button rows need, in theme units.
    int minStageSize = SMALL_SCREEN_SIZE;
    /// The short side in theme units.
    int effectiveStageSize = 0;
    /// In device pixels.
    int stageWidth = 0;
    int stageHeight = 0;
};

} // namespace korvel
