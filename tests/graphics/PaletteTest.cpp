/*
 * Checks Palette from its catalogue to its pixels: looking up, defaulting and drawing colours, the
 * lists for the picker, the HSL arithmetic, and the painting of clips and gradients. The catalogue
 * comes through the static init, which keeps the first one it is given, so a test that brings its
 * own needs to start with none. Painted results are checked by rasterising a small box and reading
 * one pixel.
 */
#include "graphics/Palette.h"

#include "core/Globals.h"
#include "io/LocalFile.h"
#include "runtime/data/ImageCodec.h"
#include "runtime/device/Random.h"
#include "support/FakeShell.h"
#include "support/TestServer.h"
#include "support/VectorArt.h"
#include "support/Wait.h"

using namespace korvel;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

Value entry(int id, int type, const char* color = "0,0,0")
{
    return {{"id", id}, {"t", type}, {"v", color}};
}

bool makeAtlas()
{
    // Empty means that no answer has come yet, which is not the same as a false outcome.
    std::optional<bool> loaded;
    Palette::makeAtlas([&](bool outcome) { loaded = outcome; });
    EXPECT_TRUE(waitUntil([&] { return loaded.has_value(); }));
    // If the wait ran out, value() throws, so a missing answer is not taken for a failed load.
    return loaded.value();
}

} // namespace

TEST(Palette, KeepsTheFirstCatalogueAndShowsUnknownIdsAsItsWhite)
{
    // Spaces in a colour string are allowed: "12, 34,56" becomes 0x0C2238. Entry 151 is the white
    // that an unknown id such as 999 falls back to.
    Palette::init({{"pav", "7"}, {"pal", Value::list({entry(5, 2, "12, 34,56"), entry(151, 2, "250,251,252")})}});
    Palette::init({{"pav", "8"}, {"pal", Value::list({entry(5, 2)})}});
    EXPECT_EQ(Palette::version(), "7");
    EXPECT_EQ(Palette::rgb2hex(Palette::getColor(5)), 0x0C2238U);
    EXPECT_EQ(Palette::getColor(999), (Color{250, 251, 252}));
}

TEST(Palette, DefaultColorsDependOnSlotAndSpecies)
{
    // In slot 0 the species decides: 0 gives 4, 3 gives 20, and both 1 and the unknown -1 give 19.
    // Slots 11 and -1 end at the white, 151.
    const struct {
        int slot, skinType, id;
    } cases[] = {{0, 0, 4}, {0, 3, 20}, {0, 1, 19}, {0, -1, 19}, {10, 0, 188}, {11, 0, 151}, {-1, 0, 151}};
    for (const auto& [slot, skinType, id] : cases)
        EXPECT_EQ(Palette::getDefaultColor(slot, skinType), id) << slot << " of " << skinType;
}

TEST(Palette, RandomColorsComeFromTheSlotsListAndFavourCommonSkins)
{
    Value colors = Value::list({entry(20, Palette::HAIR), entry(30, Palette::OTHER)});
    for (int id = 1; id <= 8; ++id)
        colors.append(entry(id, Palette::SKIN));
    Palette::init({{"pal", colors}});
    EXPECT_EQ(Palette::getRandomColor(Globals::HAIR_COLOR, 0), 20);
    // For species 2 the skin is drawn from the hair list, whose only entry is 20.
    EXPECT_EQ(Palette::getRandomColor(Globals::SKIN_COLOR, 2), 20);
    EXPECT_EQ(Palette::getRandomColor(Globals::SHOE_COLOR, 0), 30);

    // A fixed seed makes the counts the same on every run.
    Random::seed(1);
    std::map<int, int> counts;
    // Skin and lip colours alternate because both are drawn from the skin list.
    for (int draw = 0; draw < 4000; ++draw)
        ++counts[Palette::getRandomColor(draw % 2 == 0 ? Globals::SKIN_COLOR : Globals::LIP_COLOR, 0)];
    // Ids 1 to 4 share 80% of the 4000 draws, 800 each, and ids 5 to 8 share the other 20%, 200
    // each.
    for (int id = 1; id <= 8; ++id)
        EXPECT_NEAR(counts[id], id <= 4 ? 800 : 200, 90) << id;
}

TEST(Palette, ThePickersListsComeWithTheAtlasAlsoOnASecondTry)
{
    TestServer server;
    FakeShell shell;
    shell.task = server.task();
    // Nothing can be loaded for this version at first, so the picker's list stays empty.
    Palette::init({{"pav", "no-such-version"}});
    EXPECT_FALSE(makeAtlas());
    EXPECT_THAT(Palette::getColors(true, true, 0, 4, 2), IsEmpty());

    // Planting the files under the same version lets the second try succeed. Here "i" is 0 because
    // there is a single sheet.
    LocalFile("colors/colors-meta.json").putObject({{"i", 0}, {"v", "no-such-version"}});
    LocalFile("colors/colors-0.png").putBytes(ImageCodec::encodePng(transparentImage({4, 4})));
    LocalFile("colors/colors-0.xml")
        .putBytes(R"(<TextureAtlas><SubTexture name="color-4" x="0" y="0" width="4" height="4"/></TextureAtlas>)");
    // "b" is a base colour and "l" the list of shades under it. Ids may be numbers or strings, so
    // both forms are mixed.
    LocalFile("colors/colors-map.json").putBytes(R"([{"b":4,"l":[5,"6"]}, {"b":"19"}, {"b":33}, {"b":156}, {"b":7}])");
    ASSERT_TRUE(makeAtlas());
    EXPECT_TRUE(Palette::getTexture(4));
    EXPECT_THAT(Palette::getColors(false, false, 4), ElementsAre(5, 6));
    EXPECT_THAT(Palette::getColors(false, false, 99), IsEmpty());
    // The first four bases come as they are, but with 193 in place of 156, and then negated with
    // 156 itself. The fifth base, 7, is left out.
    EXPECT_THAT(Palette::getColors(true, true, 0, 4, 2), ElementsAre(4, 19, 33, 193, -4, -19, -33, -156));
    // Here the bases go in pairs, each pair followed by its negated ids, and 7 is again left out.
    EXPECT_THAT(Palette::getColors(false, true, 0, 1, 2), ElementsAre(4, 19, -4, -19, 33, 156, -33, -156));
    // On a small screen, with 0 or 9 as the fourth argument, the bases come once, without negated
    // ids, and 7 is kept.
    shell.facts.isSmallScreen = true;
    EXPECT_THAT(Palette::getColors(false, true, 0, 0, 2), ElementsAre(4, 19, 33, 156, 7));
    EXPECT_THAT(Palette::getColors(false, true, 0, 9, 2), ElementsAre(4, 19, 33, 156, 7));
}

TEST(Palette, LightensAndDarkensInHsl)
{
    // Lightening multiplies the lightness by 1.5, so grey 0x80 becomes 0xC0; it stops at white and
    // lifts black to 0x66. Darkening multiplies by 0.7, so 0x80 becomes 0x5A.
    const struct {
        QRgb color, lighter, darker;
    } cases[] = {{0x000000, 0x666666, 0x000000},
                 {0x808080, 0xC0C0C0, 0x5A5A5A},
                 {0xFF0000, 0xFF8080, 0xB30000},
                 {0x008000, 0x00C000, 0x005A00},
                 {0xFFFFFF, 0xFFFFFF, 0xB3B3B3}};
    for (const auto& [color, lighter, darker] : cases) {
        EXPECT_EQ(Palette::lighten(color), lighter) << std::hex << color;
        EXPECT_EQ(Palette::darken(color), darker) << std::hex << color;
    }
    // Pure red has hue 1 here, not 0.
    EXPECT_EQ(Palette::rgb2hsl({255, 0, 0}), (Hsl{1, 1, 0.5}));
    // The step samples about 1,700 colours across the whole range, and each must survive the round
    // trip exactly.
    for (QRgb color = 0; color <= 0xFFFFFF; color += 9973)
        ASSERT_EQ(Palette::rgb2hex(Palette::hsl2rgb(Palette::rgb2hsl(Palette::hex2rgb(color)))), color);
}

TEST(Palette, PaintsArtFlatMixedOrMultiplied)
{
    const Color red{255, 0, 0};
    // Mixing red half and half with 0x4080C0 gives 0x9F4060, and keepAlpha leaves the clip's own
    // 0x80. NaN acts like a mix of 0. Multiplying keeps the clip's alpha even without keepAlpha.
    const struct {
        std::optional<Color> color;
        double mix;
        bool keepAlpha;
        double fillAlpha;
        QRgb shown;
    } cases[] = {{red, 0, false, 1, 0xFFFF0000},
                 {red, qQNaN(), false, 0.4, 0x66FF0000},
                 {red, 0.5, true, 1, 0x809F4060},
                 {red.withAlpha(51), 0, true, 1, 0x33FF0000},
                 {red, Palette::MULTIPLY, false, 1, 0x80400000},
                 {std::nullopt, 0, false, 1, 0x804080C0}};
    // One clip goes through all the cases, so each colour must start from the original art and not
    // from the result before. The last case, without a colour, brings back the art and its alpha.
    const auto clip = std::make_shared<VectorClip>();
    boxClip({0, 0, 9, 9}, 0x4080C0, clip)->setAlpha(0.5);
    for (const auto& [color, mix, keepAlpha, fillAlpha, shown] : cases) {
        Palette::setColor(*clip, color, mix, keepAlpha, fillAlpha);
        EXPECT_THAT(rasterised(*clip).pixelColor(5, 5), IsColor(shown));
    }
}

TEST(Palette, ATintMultipliesTheGreyedArtUntilATransparentColorUndoesIt)
{
    const auto clip = boxClip({0, 0, 9, 9}, 0x00FF00);
    Palette::setTint(*clip, Color{255, 128, 0});
    // Pure green greys to 0xB6, and multiplying that by 255, 128 and 0 out of 255 gives B6, 5B and
    // 00.
    EXPECT_THAT(rasterised(*clip).pixelColor(5, 5), IsColor(0xFFB65B00));
    // Only the alpha of 0 matters here; the other channels leave no trace.
    Palette::setTint(*clip, Color{100, 150, 200, 0});
    EXPECT_THAT(rasterised(*clip).pixelColor(5, 5), IsColor(0xFF00FF00));
}

TEST(Palette, BackgroundsRunBetweenTheColorAndItsLighterOrDarkerForm)
{
    FakeShell shell;
    shell.maxSize = 256;
    const QRgb base = 0xFF808080, light = 0xFFC0C0C0, dark = 0xFF5A5A5A;
    // Kind 0 is flat, and its pixel at x 100 is clear because the bitmap reaches beyond the width
    // asked for. Kinds 1 and 2 run along the height, or along the width after a quarter turn.
    // Kinds 3 and 4 run from the centre to the corners.
    const struct {
        int kind;
        double rotation;
        QPoint one;
        QRgb atOne;
        QPoint other;
        QRgb atOther;
    } cases[] = {{0, 0, {99, 199}, base, {100, 199}, 0},    {1, 0, {9, 150}, base, {9, 49}, light},
                 {2, 0, {9, 199}, dark, {9, 0}, base},      {1, M_PI_2, {0, 9}, base, {99, 9}, light},
                 {3, 0, {50, 100}, light, {99, 199}, base}, {4, 0, {50, 100}, base, {0, 0}, dark}};
    for (const auto& [kind, rotation, one, atOne, other, atOther] : cases) {
        const QImage& bitmap = Palette::generateGradient({128, 128, 128}, kind, 100, 200, rotation);
        EXPECT_THAT(bitmap.pixelColor(one), IsColor(atOne)) << kind;
        EXPECT_THAT(bitmap.pixelColor(other), IsColor(atOther)) << kind;
    }
    // The 9000 by 9000 request is cut to the maximum of 256, which puts the centre at 128, 128.
    EXPECT_THAT(Palette::generateGradient({128, 128, 128}, 3, 9000, 9000, 0).pixelColor(128, 128), IsColor(light));
}
