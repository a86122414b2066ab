#include "editor/menu/PickerGrid.h"
#include "editor/menu/RecentChoices.h"

#include <gtest/gtest.h>

using namespace korvel;
using namespace korvel::Globals;

namespace {

using Kind = PickerRoom::Kind;

/// Tiles of 48 with gaps of 2 on a stage of 1000 by 600, with the picker at (400, 100).
PickerRoom room(bool isLandscape, Kind kind = Kind::Items)
{
    return {.stage = {1000, 600},
            .position = {400, 100},
            .editor = {350, 500},
            .tile = {48, 48},
            .gap = 2,
            .themeGap = 4,
            .isLandscape = isLandscape,
            .maxLines = kind == Kind::Shortlist || kind == Kind::Colors ? 4
                        : kind == Kind::Props                           ? 6
                                                                        : 3,
            .kind = kind};
}

} // namespace

TEST(PickerGrid, TilesKeepTheirSizeAndALongListScrolls)
{
    const struct {
        const char* name;
        PickerRoom room;
        int count;
        QSize expected;
        bool isPaging;
        QSizeF size;
    } cases[] = {
        // Beside the panel: at most three columns, as many rows as the stage holds below the picker.
        {"none", room(true), 0, {1, 1}, false, {50, 50}},
        {"few", room(true), 2, {2, 1}, false, {100, 50}},
        {"some", room(true), 7, {3, 3}, false, {150, 150}},
        {"many", room(true), 100, {3, 10}, true, {150, 500}},
        // Below the panel: at most three rows, scrolling sideways to the stage's edge.
        {"upright", room(false), 100, {12, 3}, true, {600, 150}},
        {"upright few", room(false), 4, {2, 3}, false, {100, 150}},
        // The props hang over the panel, as many across as the panel is wide, and as high as the stage.
        {"props", room(true, Kind::Props), 100, {6, 12}, true, {300, 600}},
        {"few props", room(true, Kind::Props), 5, {5, 1}, false, {250, 50}},
        // Below the panel they run the stage's width, in as many rows as the panel is high.
        {"upright props", room(false, Kind::Props), 200, {20, 6}, true, {1000, 300}},
    };
    for (const auto& [name, room, count, expected, isPaging, size] : cases) {
        const PickerGrid grid = PickerGrid::fit(room, count);
        EXPECT_EQ(QSize(grid.columns, grid.rows), expected) << name;
        EXPECT_EQ(grid.isPaging, isPaging) << name;
        EXPECT_EQ(grid.size, size) << name;
        EXPECT_EQ(grid.tile, QSizeF(48, 48)) << name;
    }
}

TEST(PickerGrid, ALimitOrAStageTooSmallForOneTileIsKept)
{
    PickerRoom limited = room(true);
    limited.maxSize.setWidth(120);
    EXPECT_EQ(PickerGrid::fit(limited, 100).columns, 2);

    // Only where a single line would leave the room do the tiles give way.
    PickerRoom narrow = room(true);
    narrow.maxSize.setWidth(40);
    const PickerGrid grid = PickerGrid::fit(narrow, 9);
    EXPECT_EQ(grid.columns, 1);
    EXPECT_EQ(grid.tile, QSizeF(38, 38));

    // Below the panel the limit is the height.
    PickerRoom low = room(false);
    low.maxSize.setHeight(120);
    EXPECT_EQ(PickerGrid::fit(low, 100).rows, 2);
    low.maxSize.setHeight(40);
    EXPECT_EQ(PickerGrid::fit(low, 9).tile, QSizeF(38, 38));
}

TEST(PickerGrid, EachLineOfBaseColorsGetsALineOfMoreTiles)
{
    // Room for 8 columns below the panel: 6 base colours a line, each line followed by its more tiles.
    PickerRoom upright = room(false, Kind::Shortlist);
    upright.numShortlist = 12;
    upright.stage.setWidth(800);
    PickerGrid grid = PickerGrid::fit(upright, 24);
    EXPECT_EQ(QSize(grid.columns, grid.rows), QSize(6, 4));
    EXPECT_EQ(grid.lines(), 6);
    EXPECT_FALSE(grid.isPaging);

    // With room for all twelve in a line, two lines.
    upright.stage.setWidth(1200);
    grid = PickerGrid::fit(upright, 24);
    EXPECT_EQ(QSize(grid.columns, grid.rows), QSize(12, 2));

    // Folded lines that would pass the limit scroll instead.
    upright.stage.setWidth(800);
    upright.maxSize.setHeight(150);
    grid = PickerGrid::fit(upright, 24);
    EXPECT_EQ(QSize(grid.columns, grid.rows), QSize(6, 3));
    EXPECT_TRUE(grid.isPaging);

    // As many lines as tiles in a line: nothing to fold.
    upright.maxSize = {};
    upright.stage.setWidth(520);
    grid = PickerGrid::fit(upright, 24);
    EXPECT_EQ(QSize(grid.columns, grid.rows), QSize(2, 2));

    // Beside the panel the lines are columns.
    PickerRoom sideways = room(true, Kind::Shortlist);
    sideways.numShortlist = 12;
    grid = PickerGrid::fit(sideways, 24);
    EXPECT_EQ(QSize(grid.columns, grid.rows), QSize(4, 6));
    EXPECT_FALSE(grid.isVertical);
    EXPECT_EQ(grid.size, QSizeF(0, 300)) << "the list takes all its lines";
    grid = PickerGrid::fit(sideways, 30);
    EXPECT_TRUE(grid.isPaging);
    EXPECT_EQ(grid.size, QSizeF(200, 500)) << "only lines that fit, to the stage's bottom";

    // The shades of one colour fill the room and are not shrunk to their count.
    grid = PickerGrid::fit(room(false, Kind::Colors), 5);
    EXPECT_EQ(QSize(grid.columns, grid.rows), QSize(12, 4));
    EXPECT_TRUE(grid.isVertical);
    EXPECT_EQ(grid.size, QSizeF(600, 200));

    // A small screen has no more tiles: two lines, scrolling where they are long.
    PickerRoom small = room(false, Kind::Shortlist);
    small.stage.setWidth(600);
    grid = PickerGrid::fit(small, 9);
    EXPECT_EQ(QSize(grid.columns, grid.rows), QSize(4, 2));
    EXPECT_TRUE(grid.isPaging);
    EXPECT_EQ(grid.size.width(), 200);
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
