/*
 * Shows a grid of equal tiles, holding Tile objects only for the indexes in view. Scrolling,
 * layout, selection and pressing lead to updateTiles(), which drops the tiles outside
 * indexesInView(), makes the lacking ones through addTile() and renews the place and look of each.
 * Places follow from the index alone, by contentRect(). Downloaded textures are kept by index, so
 * that a tile scrolled back into view can do without a new request.
 */
#include "runtime/controls/TileList.h"

#include "runtime/controls/Tile.h"
#include "runtime/display/Stage.h"
#include "runtime/display/Tween.h"

namespace korvel {
namespace {

/// Enough to scroll back a few screens without asking the server again.
constexpr size_t MAX_KEPT_DOWNLOADS = 200;

} // namespace

TileList::TileList(const TileLayout& layout, const QString& styleName, const QString& tileStyleName)
    : Scroller(layout.vertical, Styles::find<ListStyle>(styleName).skin, styleName),
      _layout(layout),
      _padding(Styles::find<ListStyle>(styleName).padding),
      _tileStyleName(tileStyleName)
{
    scrolled.connect(this, [this] { updateTiles(); });
    // Connected after the handler of Scroller's constructor, so that hasScrolled() already speaks
    // of the touch at hand.
    touched.connect(this, [this](const TouchEvent& event) { onTouch(event); });
    setLines(layout.lines);
}

void TileList::setLines(int lines)
{
    _layout.lines = std::max(1, lines);
    layOut();
}

void TileList::setPadding(const QMarginsF& padding)
{
    _padding = padding;
    layOut();
}

void TileList::setItems(int count, std::function<TileItem(int)> itemAt)
{
    // Laid out once without items so that the old tiles go; updateTiles() would keep those whose
    // index stays in view, with their old pictures.
    _count = 0;
    _downloads.clear();
    _selectedIndex = NONE;
    _pressedIndex = NONE;
    layOut();
    _count = count;
    _itemAt = std::move(itemAt);
    layOut();
}

void TileList::setSelectedIndex(int index)
{
    // An index outside the items clears the selection.
    _selectedIndex = index >= 0 && index < count() ? index : NONE;
    updateTiles();
}

void TileList::scrollToIndex(int index)
{
    // A tile centred at 500 in a view port 300 high gives 500 - 150 = 350. Near the ends the
    // clamping leaves it off centre.
    const QPointF offset = contentRect(index).center() - rect().center();
    setScrollPosition(isVertical() ? offset.y() : offset.x());
}

QRectF TileList::tileRect(int index) const
{
    return contentRect(index).translated(pane().position());
}

QSizeF TileList::contentSize() const
{
    if (_count == 0)
        return QSizeF(0, 0).grownBy(_padding);
    // The first tile, the last of the first row and the last of all span the grid. With 3 lines
    // and 7 items these are 0, 2 and 6; without 2 the width would be that of one tile.
    const QRectF tiles = contentRect(0) | contentRect(std::min(count(), _layout.lines) - 1) | contentRect(count() - 1);
    return tiles.size().grownBy(_padding);
}

void TileList::arrange()
{
    Scroller::arrange();
    updateTiles();
}

QRectF TileList::contentRect(int index) const
{
    // Indexes run across the lines first: with 3 lines, 7 is cell (1, 2), the second column of the
    // third row. A horizontal list swaps the two.
    const QPoint cell(index % _layout.lines, index / _layout.lines);
    const QPoint place = isVertical() ? cell : cell.transposed();
    return {{_padding.left() + place.x() * (_layout.tileSize.width() + _layout.gap),
             _padding.top() + place.y() * (_layout.tileSize.height() + _layout.gap)},
            _layout.tileSize};
}

int TileList::indexAt(QPointF point) const
{
    // Each tile answers for half the gap around it, so a touch between two neighbours still finds
    // one.
    const QMarginsF halfGap = QMarginsF() + _layout.gap / 2;
    for (const auto& [index, tile] : _tiles) {
        if (tileRect(index).marginsAdded(halfGap).contains(point))
            return index;
    }
    return NONE;
}

/// The first index, and the one after the last.
std::pair<int, int> TileList::indexesInView() const
{
    // A list that has not been given its size yet is as long as its content; the stage bounds what can be seen of it.
    const double screen = std::max(stage().size().width(), stage().size().height());
    const double length = std::min(screen, isVertical() ? size().height() : size().width());
    // At least 1, so that a tile size and gap of 0 cannot divide by zero.
    const double step =
        std::max(1.0, (isVertical() ? _layout.tileSize.height() : _layout.tileSize.width()) + _layout.gap);
    const double start = scrollPosition() - (isVertical() ? _padding.top() : _padding.left());
    // Rounded outwards to whole rows: with 3 lines, a step of 100, a start of 250 and a length of
    // 300, rows 2 to 5 give the indexes 6 up to 18, exclusive.
    return {std::max(0, qFloor(start / step) * _layout.lines),
            std::min(count(), qCeil((start + length) / step) * _layout.lines)};
}

void TileList::updateTiles()
{
    const auto [first, end] = indexesInView();
    for (auto tile = _tiles.begin(); tile != _tiles.end();) {
        if (tile->first >= first && tile->first < end) {
            ++tile;
        } else {
            tile->second->removeFromParent();
            tile = _tiles.erase(tile);
        }
    }
    for (int index = first; index < end; ++index) {
        if (!_tiles.contains(index))
            addTile(index);
        _tiles[index]->setPosition(contentRect(index).topLeft());
        _tiles[index]->setSelected(index == _selectedIndex || index == _pressedIndex);
    }
}

void TileList::addTile(int index)
{
    const auto tile = pane().addNew<Tile>(_tileStyleName, _layout.iconScale);
    _tiles[index] = tile;
    tile->setSize(_layout.tileSize.width(), _layout.tileSize.height());

    ImageLoader& picture = tile->picture();
    const TileItem item = _downloads.contains(index) ? TileItem{_downloads[index]} : _itemAt(index);
    if (item.texture || item.url.isEmpty()) {
        picture.setTexture(item.texture ? item.texture : _layout.placeholder);
        return;
    }
    picture.failed.connect(this, [this, &picture] { picture.setTexture(_layout.placeholder); });
    picture.completed.connect(this, [this, index, &picture] {
        // A full store is emptied as a whole, not entry by entry.
        if (_downloads.size() >= MAX_KEPT_DOWNLOADS)
            _downloads.clear();
        _downloads[index] = picture.texture();
        if (_layout.fadeSeconds > 0)
            Tween::fadeIn(picture, _layout.fadeSeconds);
    });
    // Comes after both handlers are connected, so that neither outcome can be missed.
    picture.setSource(item.url);
}

void TileList::onTouch(const TouchEvent& event)
{
    const std::vector<Touch> touches = event.touchesOn(*this);
    if (touches.empty())
        return;
    const Touch& touch = touches.front();
    // A second finger, a scroll or a cancelled touch turns the index into NONE, which takes the
    // mark away and rules out a selection.
    const bool isTap = touches.size() == 1 && !hasScrolled() && !touch.cancelled;
    const int index = isTap ? indexAt(touch.location(*this)) : NONE;
    // Worked out before setPressedIndex() clears the mark at the end of the touch, as the
    // selection below needs it. A finger that has left its tile loses the mark and does not regain
    // it by coming back.
    const bool isStillPressed = touch.phase == TouchPhase::Began || index == _pressedIndex;
    setPressedIndex(isStillPressed && touch.phase != TouchPhase::Ended ? index : NONE);

    if (touch.phase == TouchPhase::Ended && isStillPressed && index != NONE && index != _selectedIndex) {
        setSelectedIndex(index);
        changed.dispatch(index);
    }
}

void TileList::setPressedIndex(int index)
{
    if (std::exchange(_pressedIndex, index) != index)
        updateTiles();
}

} // namespace korvel
