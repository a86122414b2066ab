#pragma once

#include <QSizeF>

namespace korvel {

/// What a picker's grid is fitted to. Every measure is in stage pixels.
struct PickerRoom {
    QSizeF size;
    QSizeF tile;
    double gap = 0;
    bool isLandscape = true;
    /// The most lines of tiles side by side: columns in landscape, rows in portrait.
    int maxLines = 3;
};

/// The tiles that a picker shows at once.
struct PickerGrid {
    /// A list that scrolls along the panel's side, and is no larger than its items need.
    static PickerGrid forItems(const PickerRoom& room, int count);
    /// Colours, which stand in lines along the panel's side and scroll away from it.
    static PickerGrid forColors(const PickerRoom& room, int count);
    /// The base colours, each line of which is followed by a line of tiles that lead to their shades. They all show at
    /// once, on smaller tiles where the room is too small for them.
    static PickerGrid forShortlist(const PickerRoom& room, int numBaseColors);

    /// The tiles across the scrolling direction.
    int lines() const { return isVertical ? columns : rows; }

    bool operator==(const PickerGrid&) const = default;

    int columns = 1;
    int rows = 1;
    /// Filled row by row and scrolled up and down, rather than column by column and sideways.
    bool isVertical = true;
    /// Smaller than asked for when the room is too narrow for the lines.
    QSizeF tile = {};
};

} // namespace korvel
