/*
 * Breaks a list of cells into rows of limited width, levels the heights within each row, and turns
 * a finger's height on the stage into a scrolling speed. It works on plain numbers and keeps no
 * state, so equal input gives equal rows.
 */
#include "comics/GridLayout.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace korvel::GridLayout {
namespace {

constexpr double SCROLL_THRESHOLD = 0.5;
constexpr double ARMING_THRESHOLD = 0.3;
constexpr double MAX_SCROLL_STEP = 200;

void levelHeights(std::vector<Cell>& cells, std::optional<int> heldHeight)
{
    std::map<int, int> counts;
    for (const Cell& cell : cells) {
        if (!cell.isPlaceholder)
            ++counts[cell.imageHeight];
    }
    if (counts.size() < 2)
        return;
    // On a tie the first cell with a most frequent height wins; placeholders count as 0.
    const int usual = std::ranges::max_element(cells, {}, [&](const Cell& cell) {
                          return cell.isPlaceholder ? 0 : counts[cell.imageHeight];
                      })->imageHeight;
    const int common = cells.size() == 2 ? heldHeight.value_or(usual) : usual;
    for (Cell& cell : cells)
        cell.imageHeight = common;
}

/// -1 at the top edge, 1 at the bottom, and close to 0 over most of the way between.
double edgePull(double y, double stageHeight)
{
    return std::pow(y / (stageHeight / 2) - 1, 3);
}

} // namespace

std::vector<Row> arrange(std::span<const Cell> cells, std::optional<int> heldHeight)
{
    std::vector<Row> rows(1);
    int x = 0;
    for (Cell cell : cells) {
        // This closes the row before a new one may begin. `x` already includes a gap: after widths
        // 300 and 200 it is 514, and the room is 900 - 514 + 7 = 393.
        if (cell.isPlaceholder || x + cell.width > ROW_WIDTH)
            rows.back().room = std::max(0, ROW_WIDTH - x + GAP);
        // Widths 447 and 447 with the gap make 901, so the second becomes 446. This must precede
        // the overflow test, which would otherwise start a new row.
        if (x + cell.width == ROW_WIDTH + 1)
            --cell.width;
        // A cell wider than a whole row stays in the row that it begins, so no empty row precedes
        // it.
        if (x + cell.width > ROW_WIDTH && x > 0) {
            rows.emplace_back();
            x = 0;
        }
        rows.back().cells.push_back(cell);
        x += cell.width + GAP;
    }
    for (Row& row : rows)
        levelHeights(row.cells, heldHeight);
    return rows;
}

int newPanelWidth(int previousWidth, int room, int minWidth)
{
    return room - GAP >= minWidth ? std::min(previousWidth, room - GAP) : 0;
}

double autoScrollStep(double y, double stageHeight)
{
    const double pull = edgePull(y, stageHeight);
    const double excess = std::max(0.0, std::abs(pull) - SCROLL_THRESHOLD);
    // At 950 on a stage of 1000 the pull is 0.9 cubed, 0.729, and the step 0.229 / 0.5 * 200 =
    // 91.6; at 50 it is -91.6.
    return std::copysign(excess / (1 - SCROLL_THRESHOLD) * MAX_SCROLL_STEP, pull);
}

bool armsAutoScroll(double y, double stageHeight)
{
    return std::abs(edgePull(y, stageHeight)) < ARMING_THRESHOLD;
}

} // namespace korvel::GridLayout
