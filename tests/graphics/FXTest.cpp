/*
 * Checks how FX turns amounts into pixel sizes and how it sets and removes a clip's glow.
 */
#include "graphics/FX.h"

#include "support/FakeShell.h"

#include <gtest/gtest.h>

using namespace korvel;

TEST(FX, AmountsBecomePixelsByViewScaleAndResolution)
{
    FakeShell shell;
    shell.viewScale = 6;
    shell.resolutionDowngrade = 2;
    EXPECT_EQ(FX::getBlurAmount(0), 0);
    EXPECT_EQ(FX::getGlowAmount(0), 0);
    // View scale 6 over downgrade 2 gives a factor of 3.
    EXPECT_DOUBLE_EQ(FX::getBlurAmount(25), 26 * 3);
    EXPECT_DOUBLE_EQ(FX::getGlowAmount(4), 8 * 3);
}

TEST(FX, ThinGlowsShareOneSizeAndNoGlowLeavesOtherFilters)
{
    VectorClip clip;
    Utils::blur(clip, 3);
    // Sizes below 2 become 1.4, while 2 stays as it is.
    for (const auto& [size, expected] : {std::pair{0.5, 1.4}, {1.9, 1.4}, {2.0, 2.0}}) {
        FX::glow(clip, size, 0x123456, 16, 3);
        EXPECT_EQ(clip.filters().back(), Filter(GlowFilter{0x123456, 1, {expected, expected, 3}, 16}));
    }
    // Size 0 removes the glow but keeps the blur.
    FX::glow(clip, 0);
    EXPECT_EQ(clip.filters(), (std::vector<Filter>{BlurFilter{3, 3, 3}}));
}
