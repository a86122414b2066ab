/*
 * Checks blurs, glows and colour adjustments by the pixels they leave. Each filter changes an
 * image in place, and the tests then read single pixels inside the art, at its edge and beyond it,
 * which pins down both strength and reach.
 */
#include "runtime/vector/ImageFilters.h"

#include "support/VectorArt.h"

using namespace korvel;
using testing::ElementsAreArray;

TEST(ImageFilters, ABlurAveragesABoxOfWholeOrFractionalSize)
{
    // The size is the full width of the box. Size 3 spreads 255 as 85 over three pixels; size 4
    // gives three whole pixels 64 and half as much, 32, to the two ends. A second pass at size 3
    // weighs the pixels 1, 2, 3, 2, 1 ninths, hence 28, 57, 85, 57, 28.
    const struct {
        double size;
        int quality;
        std::array<int, 5> alphas;
    } cases[] = {{1, 3, {0, 0, 255, 0, 0}},    {3, 1, {0, 85, 85, 85, 0}},   {1.5, 1, {0, 42, 170, 42, 0}},
                 {4, 1, {32, 64, 64, 64, 32}}, {3, 2, {28, 57, 85, 57, 28}}, {255, 1, {1, 1, 1, 1, 1}}};
    for (const auto& [size, quality, alphas] : cases) {
        QImage row = transparentImage({5, 3}), column = transparentImage({3, 5});
        row.setPixel(2, 0, 0xFFFFFFFF);
        column.setPixel(0, 2, 0xFFFFFFFF);
        ImageFilters::apply(row, BlurFilter{size, 0, quality});
        ImageFilters::apply(column, BlurFilter{0, size, quality});
        for (int index = 0; index < 5; ++index) {
            EXPECT_EQ(qAlpha(row.pixel(index, 0)), alphas[index]) << size << " at " << index;
            EXPECT_EQ(column.pixel(0, index), row.pixel(index, 0));
            // The size across the row is 0, so nothing may spill into the next one.
            EXPECT_EQ(row.pixel(index, 1), 0U);
        }
    }
}

TEST(ImageFilters, ABlurLeavesAFlatAreaAsItIsAndEndsAtItsReach)
{
    const BlurFilter blur{7.3, 7.3, 3};
    QImage image = rasterised(*boxClip({30, 30, 40, 40}, 0x3366CC));
    ImageFilters::apply(image, blur);
    EXPECT_EQ(image.pixel(50, 50), 0xFF3366CC);
    EXPECT_GT(qAlpha(image.pixel(24, 50)), 0);
    // The box starts at pixel 30, so the blur may touch 30 - reach at most, and 29 - reach is the
    // first pixel that must stay clear.
    EXPECT_EQ(image.pixel(29 - ImageFilters::reach(blur), 50), 0U);
}

TEST(ImageFilters, AGlowLiesOutsideOrInsideAndMayKnockTheArtOut)
{
    const struct {
        bool inner, knockout;
        QRgb outside, edge, middle;
    } cases[] = {{false, false, 0xFF00FF00, 0xFFFF0000, 0xFFFF0000},
                 {false, true, 0xFF00FF00, 0, 0},
                 {true, false, 0, 0xFF00FF00, 0xFFFF0000},
                 {true, true, 0, 0xFF00FF00, 0}};
    for (const auto& [inner, knockout, outside, edge, middle] : cases) {
        QImage image = rasterised(*boxClip({30, 30, 40, 40}, 0xFF0000));
        // Strength 16 drives the soft edge to full opacity, so pure colours can be compared. Pixel
        // 28 lies just outside the box, 31 just inside, and 20 beyond the glow.
        ImageFilters::apply(image, GlowFilter{0x00FF00, 1, {9, 9, 1}, 16, inner, knockout});
        EXPECT_THAT((std::array{image.pixel(20, 50), image.pixel(28, 50), image.pixel(31, 50), image.pixel(50, 50)}),
                    ElementsAreArray({0U, outside, edge, middle}));
    }
}

TEST(ColorMatrixFilter, AdjustsSaturationBrightnessContrastAndHue)
{
    const auto mapped = [](QRgb color, auto... amounts) {
        return QColor::fromRgba(ColorMatrixFilter::adjusting(amounts...).map(color));
    };
    EXPECT_THAT(mapped(0x80336699, 0), IsColor(0x80336699));
    EXPECT_THAT(mapped(0xFFFF0000, -100), IsColor(0xFF363636));
    // Brightness adds 16, or 0x10, to each channel: 33, 66, 99 become 43, 76, A9.
    EXPECT_THAT(mapped(0xFF336699, 0, 16), IsColor(0xFF4376A9));
    EXPECT_THAT(mapped(0xFF336699, 0, 0, -100), IsColor(0xFF808080));
    EXPECT_NEAR(mapped(0xFFC08080, 0, 0, 0, 120).hue(), 120, 15);
}
