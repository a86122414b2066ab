#pragma once

#include "core/ScreenFacts.h"

#include <QSize>

namespace korvel {

/// How large the interface is drawn on a screen.
struct UiScale {
    double scale = 1;
    double textScale = 1;
    /// Without the stage's size and orientation, which change.
    ScreenFacts facts;

    /// Makes a button 9 mm wide, or as near to that as leaves room for the rows of buttons.
    static UiScale forScreen(QSize screen, double dpi, bool highResUI);
};

/// The length of a row of buttons with a gap at each end, in theme units.
constexpr int getMinStageSize(int numButtons, int buttonSize, int gapSize)
{
    return numButtons * (buttonSize + gapSize) + gapSize;
}

} // namespace korvel
