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

bool isColor(const PickerRoom& room)
{
    return room.kind == Kind::Colors || room.kind == Kind::Shortlist;
}

/// A tile with its gap.
QSizeF stepOf(const PickerRoom& room, const PickerGrid& grid)
{
    return grid.tile + QSizeF(room.gap, room.gap);
}

/// The lines across the panel's side: columns beside it, rows below it.
int& linesAcross(const PickerRoom& room, PickerGrid& grid)
{
    return room.isLandscape ? grid.columns : grid.rows;
}

/// The tiles in each of those lines.
int& lineLength(const PickerRoom& room, PickerGrid& grid)
{
    return room.isLandscape ? grid.rows : grid.columns;
}

/// How much the tiles shrink so that one line of them fits across `length`; 1 where it does.
double shrinkage(double length, double tile, double gap)
{
    return length > 0 && tile + gap > length ? std::max(length - gap, 1.0) / tile : 1;
}

/// The room for one line of tiles across: the menu's limit, or the stage beyond the picker.
double roomAcross(const PickerRoom& room)
{
    if (room.isLandscape)
        return room.maxSize.width() > 0 ? room.maxSize.width() : room.stage.width() - room.position.x();
    return room.maxSize.height() > 0 ? room.maxSize.height() : room.stage.height() - room.position.y();
}

/// A line of tiles must fit across the room, even if the tiles must shrink for it. The props lie over the panel and
/// keep their size.
QSizeF tileForALineAcross(const PickerRoom& room)
{
    if (room.kind == Kind::Props)
        return room.tile.toSize();
    const double tileAcross = room.isLandscape ? room.tile.width() : room.tile.height();
    return (room.tile * shrinkage(roomAcross(room), tileAcross, room.gap)).toSize();
}

/// The props: as many lines as the panel holds across, as long as the stage.
void propLinesThatFit(const PickerRoom& room, PickerGrid& grid)
{
    const QSizeF step = stepOf(room, grid);
    if (room.isLandscape) {
        grid.rows = stepsIn(room.stage.height(), step.height());
        grid.columns = std::min(room.maxLines, stepsIn(room.editor.width(), step.width()));
    } else {
        grid.rows = std::min(room.maxLines, stepsIn(room.editor.height(), step.height()));
        grid.columns = stepsIn(room.stage.width(), step.width());
    }
}

/// Every other list: what the stage holds from the picker's place on, and two lines of base colours.
void linesThatFit(const PickerRoom& room, PickerGrid& grid)
{
    const QSizeF step = stepOf(room, grid);
    const QSizeF toEdge = room.stage - QSizeF(room.position.x(), room.position.y());
    const bool isShortlist = room.kind == Kind::Shortlist;
    if (room.isLandscape) {
        grid.rows = stepsIn(toEdge.height(), step.height());
        grid.columns = isShortlist ? 2 : stepsIn(toEdge.width() - room.themeGap, step.width());
    } else {
        grid.rows = isShortlist ? 2 : stepsIn(toEdge.height(), step.height());
        grid.columns = stepsIn(toEdge.width(), step.width());
    }
}

/// The menu's limit for the picker, or the stage where it sets none.
void keepWithinLimit(const PickerRoom& room, PickerGrid& grid)
{
    const QSizeF step = stepOf(room, grid);
    const QSizeF limit(room.maxSize.width() > 0 ? room.maxSize.width() : room.stage.width(),
                       room.maxSize.height() > 0 ? room.maxSize.height() : room.stage.height());
    grid.columns = std::min(grid.columns, stepsIn(limit.width(), step.width()));
    grid.rows = std::min(grid.rows, stepsIn(limit.height(), step.height()));
}

void capLinesAcross(const PickerRoom& room, PickerGrid& grid)
{
    int& lines = linesAcross(room, grid);
    lines = std::min(lines, room.maxLines);
}

/// `along` is the longer side, which holds the base colours, and `across` the lines.
void foldLines(int& along, int& across, int numShortlist)
{
    if (along < numShortlist) {
        along = numShortlist / 2;
        across *= 2;
    } else {
        along = numShortlist;
        across = 2;
    }
}

/// Each line of base colours gets a line of more tiles beside it.
void foldShortlist(const PickerRoom& room, PickerGrid& grid)
{
    if (room.kind != Kind::Shortlist || room.numShortlist <= 0)
        return;
    if (grid.columns > grid.rows)
        foldLines(grid.columns, grid.rows, room.numShortlist);
    else if (grid.rows > grid.columns)
        foldLines(grid.rows, grid.columns, room.numShortlist);
    // Folded lines that would cover the buttons at the far edge, or leave the stage, scroll instead.
    keepWithinLimit(room, grid);
}

/// A short list takes no more lines, and no longer ones, than its items fill. Colours keep their room.
void shrinkToItems(const PickerRoom& room, int count, PickerGrid& grid)
{
    if (isColor(room))
        return;
    const int items = std::max(count, 1);
    int& lines = linesAcross(room, grid);
    int& length = lineLength(room, grid);
    if (divideUp(items, lines) < length) {
        length = divideUp(items, lines);
        lines = std::min(lines, items);
        grid.isShrunk = true;
    }
}

/// Props that are not shrunk run the stage's length, and a list that scrolls runs to the stage's edge.
QSizeF sizeOf(const PickerRoom& room, const PickerGrid& grid)
{
    const QSizeF step = stepOf(room, grid);
    const QSizeF toEdge = room.stage - QSizeF(room.position.x(), room.position.y());
    const bool runsTheStage = room.kind == Kind::Props && !grid.isShrunk;
    const auto along = [&](double stage, double edge, double tiles) {
        return runsTheStage ? stage : grid.isPaging ? edge : tiles;
    };
    if (!room.isLandscape)
        return {along(room.stage.width(), toEdge.width(), step.width() * grid.columns), step.height() * grid.rows};
    // Colours beside the panel set no width but where they scroll: a list without a width takes all its lines, so one
    // that scrolls sideways would run them off the stage and have nothing left to scroll.
    const double width = isColor(room) && !grid.isPaging ? 0 : step.width() * grid.columns;
    return {width, along(room.stage.height(), toEdge.height(), step.height() * grid.rows)};
}

} // namespace

PickerGrid PickerGrid::fit(const PickerRoom& room, int count)
{
    PickerGrid grid;
    grid.tile = tileForALineAcross(room);
    grid.isVertical = room.isLandscape != isColor(room);
    if (room.kind == Kind::Props) {
        propLinesThatFit(room, grid);
    } else {
        linesThatFit(room, grid);
        keepWithinLimit(room, grid);
        capLinesAcross(room, grid);
    }
    foldShortlist(room, grid);
    shrinkToItems(room, count, grid);
    grid.isPaging = count > grid.rows * grid.columns;
    grid.size = sizeOf(room, grid);
    return grid;
}

} // namespace korvel
