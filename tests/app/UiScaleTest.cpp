/*
 * Runs UiScale::forScreen over a table of screens and compares the scales and stage sizes it
 * returns with the expected ones.
 */
#include "app/UiScale.h"

#include <gtest/gtest.h>

namespace korvel {

TEST(UiScale, MakesAButtonNineMillimetresWhereTheRowsStillFit)
{
    const struct {
        QSize screen;
        double dpi;
        bool highResUI;
        double scale;
        bool isSmall;
        int minStageSize;
        int effectiveStageSize;
    } cases[] = {
        {{1536, 2048}, 264, false, 2.1, false, 480, 731},  {{768, 1024}, 132, false, 1, false, 480, 768},
        {{1080, 1920}, 480, false, 2.25, false, 480, 480}, {{640, 1136}, 326, false, 2.6, true, 238, 246},
        {{1136, 640}, 326, true, 1, false, 480, 640},      {{1920, 1080}, 96, false, 0.773, false, 480, 1397},
    };
    for (const auto& expected : cases) {
        // The widths in the table all differ, so the width in a failure message names its row.
        SCOPED_TRACE(expected.screen.width());
        const auto [scale, textScale, facts] = UiScale::forScreen(expected.screen, expected.dpi, expected.highResUI);
        EXPECT_NEAR(scale, expected.scale, 0.001);
        // Text grows more slowly on a small screen: a scale of 2.6 gives text about 1.612, the
        // square root. Elsewhere both are equal.
        EXPECT_NEAR(textScale, expected.isSmall ? std::sqrt(scale) : scale, 0.001);
        EXPECT_EQ(facts.isSmallScreen, expected.isSmall);
        EXPECT_EQ(facts.isHighResSmallScreen, expected.highResUI);
        EXPECT_EQ(facts.minStageSize, expected.minStageSize);
        EXPECT_EQ(facts.effectiveStageSize, expected.effectiveStageSize);
    }
}

} // namespace korvel
