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

PickerGrid toGrid(const PickerRoom& room, Lines lines, bool isVertical)
{
    PickerGrid grid{room.isLandscape ? lines.count : lines.length, room.isLandscape ? lines.length : lines.count,
                    isVertical};
    const double breadth = isVertical ? room.size.width() : room.size.height();
    const double roomForOne = std::floor((breadth + room.gap) / grid.lines() - room.gap);
    const double factor = std::max(roomForOne, 1.0) / (isVertical ? room.tile.width() : room.tile.height());
    grid.tile = (room.tile * std::min(factor, 1.0)).toSize();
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
    const bool fitsOneLine = Lines::fitting(room).length >= numBaseColors;
    const Lines lines = fitsOneLine ? Lines{2, numBaseColors} : Lines{4, numBaseColors / 2};
    return toGrid(room, {lines.count, std::max(lines.length, 1)}, !room.isLandscape);
}

} // namespace korvel
