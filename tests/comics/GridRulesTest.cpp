/*
 * Pins down the arithmetic of the panel grid with tables of input and expected result: how cells
 * break into rows, how fast the view scrolls near its edges, and which sizes a resize snaps to.
 * The expected numbers fit a row 900 wide with gaps of 7 between cells.
 */
#include "comics/GridLayout.h"
#include "comics/ResizeSnaps.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

using GridLayout::Cell;

// Takes no part in a row's room: 448 beside it leaves 900 - 448 = 452.
constexpr Cell ADD{100, 300, true};

/// "295x300 295x300 (303) | ...": the rows with their rooms.
std::string describe(const std::vector<GridLayout::Row>& rows)
{
    QStringList lines;
    for (const auto& [cells, room] : rows) {
        QString line;
        for (const Cell& cell : cells)
            line += QString("%1x%2 ").arg(cell.width).arg(cell.imageHeight);
        lines.append(line + QString("(%1)").arg(room));
    }
    return lines.join(" | ").toStdString();
}

// 447 + 7 + 447 is 901, so the last cell gives up one pixel, while 447 + 7 + 448 is 902 and breaks
// the row. A cell of 950 gets a row to itself and leaves a room of 0, not a negative one.
TEST(GridLayout, FillsRowsAndLevelsTheirHeights)
{
    const struct {
        std::vector<Cell> cells;
        std::optional<int> held;
        const char* rows;
    } cases[] = {
        {{{295, 300}, {295, 300}, {295, 300}, ADD}, {}, "295x300 295x300 295x300 (1) | 100x300 (0)"},
        {{{447, 300}, {447, 300}, ADD}, {}, "447x300 446x300 (0) | 100x300 (0)"},
        {{{447, 300}, {448, 200}, ADD}, {}, "447x300 (453) | 448x200 100x300 (452)"},
        {{{174, 250}, {174, 300}, {174, 300}, ADD}, 120, "174x300 174x300 174x300 100x300 (364)"},
        {{{400, 250}, {480, 300}, ADD}, 120, "400x120 480x120 (13) | 100x300 (0)"},
        {{{950, 300}, ADD}, {}, "950x300 (0) | 100x300 (0)"},
    };
    for (const auto& [cells, held, rows] : cases)
        EXPECT_EQ(describe(GridLayout::arrange(cells, held)), rows);
}

// Steps are negative near the top. Half way into the tenth the step is 91.6, a little under half
// of the 200 at the edge. Arming needs a point further in, between 160 and 170 of 1000.
TEST(GridLayout, AutoScrollsOnlyInTheOuterTenths)
{
    const std::pair<double, double> steps[] = {{0, -200}, {50, -91.6}, {104, 0}, {896, 0}, {1000, 200}};
    for (const auto& [y, step] : steps)
        EXPECT_NEAR(GridLayout::autoScrollStep(y, 1000), step, 0.01) << y;
    EXPECT_FALSE(GridLayout::armsAutoScroll(160, 1000));
    EXPECT_TRUE(GridLayout::armsAutoScroll(170, 1000));
}

// A share includes the gaps it spans: 2/5 is 2 * (900 - 4 * 7) / 5 + 7 = 355.8, rounded to 356.
// The room of 400 is left out when the second argument is 401, and a room equal to a share goes by
// the share's label.
TEST(ResizeSnaps, WidthsAreSharesOfARowAndTheRoomLeft)
{
    const std::vector<ResizeSnaps::WidthSnap> expected = {{174, "1/5"}, {220, "1/4"}, {295, "1/3"}, {356, "2/5"},
                                                          {400, "-/-"}, {447, "1/2"}, {537, "3/5"}, {598, "2/3"},
                                                          {673, "3/4"}, {719, "4/5"}, {900, "100%"}};
    EXPECT_EQ(ResizeSnaps::widthSnaps(400, 295), expected);
    EXPECT_EQ(ResizeSnaps::widthSnaps(400, 401).size(), 10U);
    EXPECT_EQ(ResizeSnaps::widthSnaps(598, 295)[6].label, "2/3");
}

// 492 lies 45 from both 447 and 537, and the wider one wins. 600 is only 2 past the room of 598,
// yet it goes on to 673.
TEST(ResizeSnaps, TheNearestWinsButLeavingTheRowIsEasier)
{
    const struct {
        int room, wanted, chosen;
    } cases[] = {{900, 455, 447}, {900, 492, 537}, {598, 595, 598}, {598, 600, 673},
                 {900, 195, 174}, {900, -50, 174}, {900, 2000, 900}};
    for (const auto& [room, wanted, chosen] : cases)
        EXPECT_EQ(ResizeSnaps::chooseWidth(ResizeSnaps::widthSnaps(room, 295), wanted, room, 88).width, chosen)
            << wanted;
    // Heights go to the nearest ten, and a half goes up.
    EXPECT_EQ(ResizeSnaps::snapHeight(315), 320);
    EXPECT_EQ(ResizeSnaps::snapHeight(314.9), 310);
}

} // namespace
} // namespace korvel
