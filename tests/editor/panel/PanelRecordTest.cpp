/*
 * Checks how a raw record is read into a PanelRecord under given rules, how it is written back,
 * and how withCharIDs swaps character IDs. No editor or server is needed: values go in and the
 * results are compared directly.
 */
#include "editor/panel/PanelRecord.h"

#include <gmock/gmock.h>

namespace korvel {
namespace {

// Supplies the width and height for records that have no usable ones.
const PanelRecord::Rules TABLET{.defaultSize = {295, 300}};

TEST(PanelRecord, WritesTheDefaultsOfAnEmptyRecordInTheServersOrder)
{
    const Value written = PanelRecord::read({}, TABLET).toValue();

    const Value expected{{"pt", nullptr},
                         {"pd", nullptr},
                         {"c", Value::list()},
                         {"p", Value::list()},
                         {"d", Value::list()},
                         {"w", 295},
                         {"h", 300},
                         {"z", 0.76},
                         {"k", 151},
                         {"bs", 1},
                         {"m", 0},
                         {"x", 0},
                         {"y", 0},
                         {"r", 0},
                         {"fr", 1},
                         {"extraData", ""}};
    EXPECT_EQ(written, expected);
    // Compares the keys pair by pair, so a change in their order fails here.
    EXPECT_TRUE(
        std::ranges::equal(written.members(), expected.members(), {}, &Value::Member::key, &Value::Member::key));
}

TEST(PanelRecord, TakesNumbersAsTextAndRefusesWhatCannotBeDividedBy)
{
    // Text is read as a number and the fraction of the time is cut off. The height of -1 and the
    // zoom of 0 give way to defaults, and the null prop is dropped, which leaves one.
    const auto record = PanelRecord::read(
        {{"w", "590"}, {"h", -1}, {"z", 0}, {"m", "1700000000.9"}, {"p", Value::list({nullptr, Value{{"id", 1}}})}},
        TABLET);

    EXPECT_EQ(record.size, QSizeF(590, 300));
    EXPECT_EQ(record.zoom, PanelRecord::DEF_ZOOM);
    EXPECT_EQ(record.modTime, 1700000000);
    EXPECT_EQ(record.props.size(), 1);
}

TEST(PanelRecord, PhotoEssaysAreAlwaysPlainBlack)
{
    const auto record = PanelRecord::read({{"k", 151}, {"bs", 3}}, {.defaultSize = {295, 300}, .isPhotoEssay = true});

    EXPECT_EQ(record.colorID, 156);
    EXPECT_EQ(record.gradientID, 0);
}

TEST(PanelRecord, SmallScreensResizeOnlyPanelsOfAnotherShape)
{
    // At a height of 300, a width of 600 is far from the default shape of 295 by 300 and becomes
    // 295 on a small screen. A width of 320 is near enough to stay, and a large screen keeps 600.
    const struct {
        double width;
        bool isSmallScreen;
        double expected;
    } cases[] = {{600, true, 295}, {320, true, 320}, {600, false, 600}};
    for (const auto& [width, isSmallScreen, expected] : cases) {
        const auto record =
            PanelRecord::read({{"w", width}, {"h", 300}}, {.defaultSize = {295, 300}, .isSmallScreen = isSmallScreen});
        EXPECT_EQ(record.size.width(), expected) << width;
        EXPECT_EQ(record.resized, width != expected) << width;
    }
}

TEST(PanelRecord, NewIDsReachOnlyCharacters)
{
    // Since -2 is not in the map, it must stay as it is.
    const CharIDMap ids{{-1, 812}};
    const Value entries = Value::list({Value{{"id", -1}}, Value{{"id", -2}}});

    const Value panel = withCharIDs({{"c", entries}, {"p", entries}}, ids);
    EXPECT_EQ(panel["c"], Value::list({Value{{"id", 812}}, Value{{"id", -2}}}));
    EXPECT_EQ(panel["p"], entries);

    EXPECT_EQ(withCharIDs({{"typeName", "Char"}, {"id", -1}}, ids)["id"].toInt(), 812);
    // A prop's "c" is a number, not a list of characters, and its ID is no character's even where
    // it equals a mapped one.
    const Value prop{{"typeName", "Prop"}, {"id", -1}, {"c", 151}};
    EXPECT_EQ(withCharIDs(prop, ids), prop);
    EXPECT_TRUE(withCharIDs({}, ids).isMissing());
}

} // namespace
} // namespace korvel
