#pragma once

#include "runtime/controls/Scroller.h"
#include "runtime/display/Texture.h"

#include <map>
#include <vector>

namespace korvel {

class Tile;

/// The picture of one tile: the texture or, without one, a download.
struct TileItem {
    TexturePtr texture = nullptr;
    QString url = {};
};

struct TileLayout {
    /// Vertical: filled row by row, scrolling up and down. Otherwise column by column, scrolling sideways.
    bool vertical = true;
    QSizeF tileSize = {48, 48};
    double gap = 0;
    /// Tiles side by side across the scrolling direction.
    int lines = 1;
    /// Stage pixels for each pixel of a picture.
    double iconScale = 1;
    /// How long a downloaded picture takes to fade in; 0 shows it at once.
    double fadeSeconds = 0;
    /// Shown by an item without a picture, and when a download fails.
    TexturePtr placeholder = nullptr;
};

/// A scrolling grid of pictures, one of which may be marked. Only the tiles in view exist, so the list may be long.
/// The list itself is the target of every touch on it.
class TileList final : public Scroller {
public:
    static constexpr int NONE = -1;

    /// The names are those of a ListStyle and a TileStyle.
    TileList(const TileLayout& layout, const QString& styleName = {}, const QString& tileStyleName = {});

    /// A tap has marked another item, whose index this is. setSelectedIndex() sends nothing.
    Signal<int> changed;

    const TileLayout& layout() const { return _layout; }
    void setLines(int lines);
    /// That of the style at first.
    const QMarginsF& padding() const { return _padding; }
    void setPadding(const QMarginsF& padding);
    const QString& tileStyleName() const { return _tileStyleName; }

    /// Clears the mark and scrolls back to the start. An item is asked for whenever its tile comes into view.
    void setItems(int count, std::function<TileItem(int index)> itemAt);
    int count() const { return _count; }

    int selectedIndex() const { return _selectedIndex; }
    /// An index outside the list clears the mark.
    void setSelectedIndex(int index);

    /// Brings the item as near to the middle of the view as the content allows.
    void scrollToIndex(int index);
    /// Where the item's tile is now, in the list's own space.
    QRectF tileRect(int index) const;

protected:
    QSizeF contentSize() const override;
    void arrange() override;

private:
    QRectF contentRect(int index) const;
    int indexAt(QPointF point) const;
    std::pair<int, int> indexesInView() const;
    void updateTiles();
    void addTile(int index);
    void onTouch(const TouchEvent& event);
    void setPressedIndex(int index);

    TileLayout _layout;
    QMarginsF _padding;
    QString _tileStyleName;
    int _count = 0;
    std::function<TileItem(int)> _itemAt;
    std::map<int, std::shared_ptr<Tile>> _tiles;
    std::map<int, TexturePtr> _downloads;
    int _selectedIndex = NONE;
    int _pressedIndex = NONE;
};

} // namespace korvel
