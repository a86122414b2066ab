#include "editor/menu/PickerGrid.h"
#include "editor/menu/RecentChoices.h"

#include <gtest/gtest.h>

using namespace korvel;
using namespace korvel::Globals;

TEST(PickerGrid, FillsItsRoomButIsNoLargerThanItsItemsNeed)
{
    const struct {
        QSizeF room;
        bool isLandscape;
        int count;
        QSize expected;
    } cases[] = {
        {{500, 500}, true, 100, {3, 5}}, {{500, 500}, false, 100, {5, 3}}, {{300, 500}, true, 2, {2, 1}},
        {{200, 500}, true, 5, {2, 3}},   {{500, 500}, true, 0, {1, 1}},    {{0, -20}, true, 9, {1, 1}},
    };
    for (const auto& [room, isLandscape, count, expected] : cases) {
        const PickerGrid grid = PickerGrid::forItems({room, {96, 96}, 4, isLandscape}, count);
        EXPECT_EQ(QSize(grid.columns, grid.rows), expected) << count;
        EXPECT_EQ(grid.isVertical, isLandscape);
    }
}

TEST(PickerGrid, TilesShrinkWhenNotEvenOneFits)
{
    EXPECT_EQ(PickerGrid::forItems({{70, 500}, {140, 100}, 4}, 9).tile, QSizeF(70, 50));
}

TEST(PickerGrid, EachLineOfBaseColorsGetsALineOfMoreTiles)
{
    const PickerGrid folded = PickerGrid::forShortlist({{400, 300}, {48, 48}, 2, false}, 12);
    EXPECT_EQ(QSize(folded.columns, folded.rows), QSize(6, 4));
    EXPECT_EQ(folded.lines(), 6);
    const PickerGrid straight = PickerGrid::forShortlist({{300, 700}, {48, 48}, 2, true}, 12);
    EXPECT_EQ(QSize(straight.columns, straight.rows), QSize(2, 12));
    EXPECT_EQ(straight.lines(), 12);

    // Four columns of shortlist and more tiles beside a column of buttons, where three would fit.
    const PickerGrid narrow = PickerGrid::forShortlist({{150, 700}, {48, 48}, 2, true}, 24);
    EXPECT_EQ(QSize(narrow.columns, narrow.rows), QSize(4, 12));
    EXPECT_EQ(narrow.tile, QSizeF(36, 36));
    // Where even that leaves tiles too small for a finger, the lines stay whole.
    const PickerGrid slim = PickerGrid::forShortlist({{110, 700}, {48, 48}, 2, true}, 16);
    EXPECT_EQ(QSize(slim.columns, slim.rows), QSize(2, 16));
    EXPECT_EQ(slim.tile, QSizeF(41, 41));
}

TEST(RecentChoices, ThePackOfTheLastPropOpensAgainForHalfAMinute)
{
    for (const qint64 pause : {29000, 31000}) {
        RecentChoices recent;
        ModeParams opened{.propPackID = 7};
        recent.apply(MODE_PROP_PACK, opened, 0);
        recent.notePick(MODE_PROP, 12, 1000);

        ModeParams again{.propPackID = 0};
        recent.apply(MODE_PROP_PACK, again, 1000 + pause);
        const bool isFresh = pause < RecentChoices::WINDOW;
        EXPECT_EQ(again.propPackID, isFresh ? std::optional(7) : std::nullopt);
        EXPECT_EQ(recent.scrollIndex(MODE_PROP, again), isFresh ? std::optional(12) : std::nullopt);
    }
}

TEST(RecentChoices, APropSearchReplacesThePackUntilAnotherListIsOpened)
{
    RecentChoices recent;
    recent.propPack = 7;
    ModeParams search{.keywords = "cup", .isExplicit = true};
    recent.apply(MODE_PROP, search, 0);
    recent.notePick(MODE_PROP, 2, 0);

    ModeParams again{.propPackID = 0};
    recent.apply(MODE_PROP_PACK, again, 10);
    EXPECT_EQ(again.keywords, "cup");
    EXPECT_FALSE(again.propPackID);

    ModeParams other;
    recent.apply(MODE_PHOTO, other, 20);
    EXPECT_TRUE(recent.propKeywords.isEmpty());
}

TEST(RecentChoices, ACharacterSearchOutlivesAPickByHalfAMinute)
{
    for (const auto& [pause, expected] : {std::pair{20000, "ann"}, {40000, ""}}) {
        RecentChoices recent;
        ModeParams search{.keywords = "ann", .isExplicit = true};
        recent.apply(MODE_ADD_CHAR, search, 0);
        recent.notePick(MODE_ADD_CHAR, 0, 0);

        ModeParams again{.keywords = recent.charKeywords};
        recent.apply(MODE_ADD_CHAR, again, pause);
        EXPECT_EQ(again.keywords, expected);
    }
}
