#include "editor/surface/PanelLayout.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

PanelLayout on(QSizeF stage)
{
    return {.stage = stage, .gap = 4, .buttonSize = 64, .padding = 8, .isLandscape = stage.width() > stage.height()};
}

TEST(PanelLayout, LeavesTheMenuItsRoom)
{
    // Two columns of 124 with their padding, to the right; four buttons of 64 with their gaps, below.
    EXPECT_EQ(on({1024, 768}).rect({295, 300}), QRectF(72, 4, 1024 - 72 - 304, 659));
    EXPECT_EQ(on({768, 1024}).rect({295, 300}), QRectF(4, 72, 665, 1024 - 72 - 276));
    // Here the stage's height is the tighter limit.
    EXPECT_EQ(on({1600, 608}).rect({295, 300}), QRectF(72, 4, 590, 600));
}

TEST(PanelLayout, FitsTwoToFourButtonsBesideThePanel)
{
    const std::pair<double, int> cases[] = {{320, 2}, {480, 2}, {503, 3}, {2000, 4}};
    for (const auto& [side, buttons] : cases)
        EXPECT_EQ(on({4000, side}).minButtonSpace(), buttons) << side;
}

TEST(PanelLayout, KeepsTheScalePositiveInATinyWindow)
{
    EXPECT_GT(on({200, 100}).viewScale({295, 300}), 0);
    EXPECT_GT(on({0, 0}).viewScale({0, 0}), 0);
}

} // namespace
} // namespace korvel
