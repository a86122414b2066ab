#pragma once

#include <optional>
#include <span>
#include <vector>

/// The rules by which panels fall into the rows of the comic grid. Sizes are in panel units.
namespace korvel::GridLayout {

inline constexpr int ROW_WIDTH = 900;
inline constexpr int GAP = 7;
inline constexpr int ROW_GAP = 10;

struct Cell {
    int width = 0;
    int imageHeight = 0;
    bool isPlaceholder = false;

    bool operator==(const Cell&) const = default;
};

struct Row {
    /// With the sizes that they are to be shown at.
    std::vector<Cell> cells;
    /// What the row could still take behind its last panel, gap included. 0 for a row that the placeholder begins.
    int room = 0;
};

/// Fills rows in order. A panel that overshoots its row by one unit is narrowed to fit, and the panels of a row get the
/// height that most of them have; in a row of two, `heldHeight`, that of a panel in the user's hand, decides instead.
std::vector<Row> arrange(std::span<const Cell> cells, std::optional<int> heldHeight = std::nullopt);

/// The width for a new panel behind one of `previousWidth`, or 0 when the row has too little room for any.
int newPanelWidth(int previousWidth, int room, int minWidth);

/// How far the grid scrolls in one frame while a panel is dragged at `y` on a stage of that height; upwards when
/// negative, and 0 outside the outer tenths.
double autoScrollStep(double y, double stageHeight);
/// Whether `y` is well clear of both edges. A drag scrolls only after it has been there.
bool armsAutoScroll(double y, double stageHeight);

} // namespace korvel::GridLayout
