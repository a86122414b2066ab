#include "editor/menu/PickerGrid.h"

#include <algorithm>
#include <cmath>

namespace korvel {
namespace {

int tilesIn(double length, double tile, double gap)
{
    return std::max(1, static_cast<int>((length + gap) / (tile + gap)));
}

int divideUp(int count, int divisor)
{
    return (count + divisor - 1) / divisor;
}

/// A grid as the panel sees it: lines that run along its side, each of some length.
struct Lines {
    int count;
    int length;

    static Lines fitting(const PickerRoom& room)
    {
        const int columns = tilesIn(room.size.width(), room.tile.width(), room.gap);
        const int rows = tilesIn(room.size.height(), room.tile.height(), room.gap);
        return {std::min(room.isLandscape ? columns : rows, room.maxLines), room.isLandscape ? rows : columns};
    }

    Lines shrunkTo(int items) const
    {
        items = std::max(items, 1);
        return {std::min(count, items), std::min(length, divideUp(items, count))};
    }
};

/// How far a tile must shrink so that `count` of them stand side by side in `length`.
double shrinkage(double length, int count, double tile, double gap)
{
    const double roomForOne = std::floor((length + gap) / count - gap);
    return std::min(std::max(roomForOne, 1.0) / tile, 1.0);
}

/// `isWhole`: the grid shows all of its tiles at once, so that they must also fit along the scrolling direction.
PickerGrid toGrid(const PickerRoom& room, Lines lines, bool isVertical, bool isWhole = false)
{
    PickerGrid grid{room.isLandscape ? lines.count : lines.length, room.isLandscape ? lines.length : lines.count,
                    isVertical};
    const QSizeF& size = room.size;
    const QSizeF& tile = room.tile;
    double factor = isVertical ? shrinkage(size.width(), grid.columns, tile.width(), room.gap)
                               : shrinkage(size.height(), grid.rows, tile.height(), room.gap);
    if (isWhole) {
        factor = std::min(factor, isVertical ? shrinkage(size.height(), grid.rows, tile.height(), room.gap)
                                             : shrinkage(size.width(), grid.columns, tile.width(), room.gap));
    }
    grid.tile = (tile * factor).toSize();
    return grid;
}

} // namespace

PickerGrid PickerGrid::forItems(const PickerRoom& room, int count)
{
    return toGrid(room, Lines::fitting(room).shrunkTo(count), room.isLandscape);
}

PickerGrid PickerGrid::forColors(const PickerRoom& room, int count)
{
    return toGrid(room, Lines::fitting(room).shrunkTo(count), !room.isLandscape);
}

PickerGrid PickerGrid::forShortlist(const PickerRoom& room, int numBaseColors)
{
    const auto grid = [&](Lines lines) {
        return toGrid(room, {lines.count, std::max(lines.length, 1)}, !room.isLandscape, true);
    };
    const PickerGrid single = grid({2, numBaseColors});
    const PickerGrid folded = grid({4, numBaseColors / 2});
    // The arrangement with the larger tiles wins. Where both give the same, the lines are folded in two only when one
    // line would be too long for the room.
    const bool fitsOneLine = Lines::fitting(room).length >= numBaseColors;
    if (single.tile.width() != folded.tile.width())
        return single.tile.width() > folded.tile.width() ? single : folded;
    return fitsOneLine ? single : folded;
}

} // namespace korvel
