/*
 * Shows one picture over a skin that changes with selection. The tile asks for no size of its own,
 * so its owner sets one.
 */
#include "runtime/controls/Tile.h"

#include "runtime/controls/QuickView.h"

namespace korvel {

Tile::Tile(const QString& styleName, double iconScale)
    : Control(styleName),
      _style(Styles::find<TileStyle>(styleName)),
      _iconScale(iconScale),
      _picture(addNew<ImageLoader>())
{
    loadView("Skin", {{"skin", QuickView::describe(_style.up)}});
    _picture->setSmoothing(Smoothing::Trilinear);
}

void Tile::setSelected(bool selected)
{
    if (std::exchange(_isSelected, selected) != selected)
        view().set("skin", QuickView::describe(selected ? _style.selected : _style.up));
}

void Tile::arrange()
{
    const QRectF room = rect().marginsRemoved(_style.padding);
    const QSizeF source = _picture->sourceSize();
    // An empty source would make the scale below divide by zero.
    if (source.isEmpty())
        return;
    // _iconScale is the upper limit: at 1, a 200 by 100 picture in a room of 100 by 80 gets 0.5.
    _picture->setScale(std::min({_iconScale, room.width() / source.width(), room.height() / source.height()}));
    centerIn(*_picture, room);
}

} // namespace korvel
