#include "editor/menu/PickerGrid.h"

#include <algorithm>
#include <cmath>

namespace korvel {
namespace {

using Kind = PickerRoom::Kind;

/// Whole steps in a length, and at least one, so that a cramped picker still shows a line.
int stepsIn(double length, double step)
{
    return std::max(1, static_cast<int>(std::floor(length / step)));
}

int divideUp(int count, int divisor)
{
    return (count + divisor - 1) / divisor;
}

/// Each line of base colours gets a line of more tiles beside it. `along` is the longer side, which holds the base
/// colours, and `across` the lines.
void foldShortlist(int& along, int& across, int numShortlist)
{
    if (along < numShortlist) {
        along = numShortlist / 2;
        across *= 2;
    } else {
        along = numShortlist;
        across = 2;
    }
}

/// How much the tiles shrink so that one line of them fits across `length`; 1 where it does.
double shrinkage(double length, double tile, double gap)
{
    return length > 0 && tile + gap > length ? std::max(length - gap, 1.0) / tile : 1;
}

} // namespace

PickerGrid PickerGrid::fit(const PickerRoom& room, int count)
{
    const double width = room.stage.width();
    const double height = room.stage.height();
    const double x = room.position.x();
    const double y = room.position.y();
    const bool isColor = room.kind == Kind::Colors || room.kind == Kind::Shortlist;
    const bool isProps = room.kind == Kind::Props;

    // A line of tiles must fit across the room, even if the tiles must shrink for it.
    const double across = room.isLandscape ? (room.maxSize.width() > 0 ? room.maxSize.width() : width - x)
                                           : (room.maxSize.height() > 0 ? room.maxSize.height() : height - y);
    const double factor =
        isProps ? 1 : shrinkage(across, room.isLandscape ? room.tile.width() : room.tile.height(), room.gap);
    PickerGrid grid;
    grid.tile = (room.tile * factor).toSize();
    grid.isVertical = room.isLandscape != isColor;
    const double tileWidth = grid.tile.width() + room.gap;
    const double tileHeight = grid.tile.height() + room.gap;

    int& columns = grid.columns;
    int& rows = grid.rows;
    const bool isShortlist = room.kind == Kind::Shortlist;
    if (room.isLandscape && isProps) {
        rows = stepsIn(height, tileHeight);
        columns = std::min(room.maxLines, stepsIn(room.editor.width(), tileWidth));
    } else if (room.isLandscape) {
        rows = stepsIn(height - y, tileHeight);
        columns = isShortlist ? 2 : stepsIn(width - x - room.themeGap, tileWidth);
    } else if (isProps) {
        rows = std::min(room.maxLines, stepsIn(room.editor.height(), tileHeight));
        columns = stepsIn(width, tileWidth);
    } else {
        rows = isShortlist ? 2 : stepsIn(height - y, tileHeight);
        columns = stepsIn(width - x, tileWidth);
    }

    const QSizeF limit(room.maxSize.width() > 0 ? room.maxSize.width() : width,
                       room.maxSize.height() > 0 ? room.maxSize.height() : height);
    const auto keepWithinLimit = [&] {
        columns = std::min(columns, stepsIn(limit.width(), tileWidth));
        rows = std::min(rows, stepsIn(limit.height(), tileHeight));
    };
    if (!isProps) {
        keepWithinLimit();
        (room.isLandscape ? columns : rows) = std::min(room.isLandscape ? columns : rows, room.maxLines);
    }

    if (isShortlist && room.numShortlist > 0) {
        if (columns > rows)
            foldShortlist(columns, rows, room.numShortlist);
        else if (rows > columns)
            foldShortlist(rows, columns, room.numShortlist);
        // Folded lines that would cover the buttons at the far edge, or leave the stage, scroll instead.
        keepWithinLimit();
    }

    if (!isColor) {
        const int items = std::max(count, 1);
        int& lines = room.isLandscape ? columns : rows;
        int& length = room.isLandscape ? rows : columns;
        if (divideUp(items, lines) < length) {
            length = divideUp(items, lines);
            lines = std::min(lines, items);
            grid.isShrunk = true;
        }
    }

    grid.isPaging = count > rows * columns;
    if (room.isLandscape)
        grid.size.setHeight(isProps && !grid.isShrunk ? height : grid.isPaging ? height - y : tileHeight * rows);
    else
        grid.size.setHeight(tileHeight * rows);
    if (!room.isLandscape)
        grid.size.setWidth(isProps && !grid.isShrunk ? width : grid.isPaging ? width - x : tileWidth * columns);
    else
        // Colours beside the panel set no width but where they scroll: a list without a width takes all its lines,
        // so one that scrolls sideways would run them off the stage and have nothing left to scroll.
        grid.size.setWidth(isColor && !grid.isPaging ? 0 : tileWidth * columns);
    return grid;
}

} // namespace korvel
