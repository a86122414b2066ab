#pragma once

#include <QPointF>
#include <QSizeF>

namespace korvel {

/// What a picker's grid is fitted to. Every measure is in stage pixels.
struct PickerRoom {
    enum class Kind {
        Items,
        /// The props of a pack or a search, which lie over the panel and are counted against its size.
        Props,
        /// The shades of one colour.
        Colors,
        /// The base colours, in two lines along the panel; on a large screen each line is followed by a line of
        /// tiles that lead to its shades.
        Shortlist,
    };

    QSizeF stage;
    /// Where the picker stands.
    QPointF position = {};
    /// 0 for a side without a limit.
    QSizeF maxSize = {};
    QSizeF editor = {};
    /// Without the gap.
    QSizeF tile = {};
    double gap = 0;
    /// The theme's gap in pixels, which the lists keep from the stage's far side.
    double themeGap = 0;
    bool isLandscape = true;
    /// The most lines of tiles side by side: columns in landscape, rows in portrait.
    int maxLines = 3;
    Kind kind = Kind::Items;
    /// The number of base colours, which the shortlist's lines are folded to; 0 leaves them as they are.
    int numShortlist = 0;

    bool operator==(const PickerRoom&) const = default;
};

/// The tiles that a picker shows at once, and the size of its list.
struct PickerGrid {
    static PickerGrid fit(const PickerRoom& room, int count);

    /// The tiles across the scrolling direction.
    int lines() const { return isVertical ? columns : rows; }

    bool operator==(const PickerGrid&) const = default;

    int columns = 1;
    int rows = 1;
    /// Filled row by row and scrolled up and down, rather than column by column and sideways.
    bool isVertical = true;
    /// There are more items than tiles in sight, so the list scrolls.
    bool isPaging = false;
    /// Fewer lines than the room holds, as there are few items.
    bool isShrunk = false;
    /// Of the tiles with their gaps; a side of 0 is not set, and follows the tiles.
    QSizeF size = {};
    /// Smaller than the mode's only where not even one line of them fits on the stage.
    QSizeF tile = {};
};

} // namespace korvel
