/*
 * Lays out a title bar over a skin, with the title centred and an optional control at the right.
 * Both the measured width and the title's limit leave room for that control, and arrange() moves
 * the title aside if centring would make them overlap.
 */
#include "runtime/controls/Header.h"

#include "runtime/controls/QuickView.h"

namespace korvel {

Header::Header(const QString& title, const QString& styleName)
    : Control(styleName),
      _style(Styles::find<HeaderStyle>(styleName)),
      _title(addNew<Label>(title, LabelStyle{.text = _style.text, .wrap = false}))
{
    loadView("Skin", {{"skin", QuickView::describe(_style.skin)}});
    _title->setTouchable(false);
    layOut();
}

void Header::setTitle(const QString& title)
{
    // No layOut() is needed here: if the label's size changes, it reports back through
    // onChildResized().
    _title->setText(title);
}

void Header::setRightItem(std::shared_ptr<Control> item)
{
    if (_rightItem)
        removeChild(*_rightItem);
    _rightItem = std::move(item);
    if (_rightItem)
        addChild(_rightItem);
    layOut();
}

QSizeF Header::measure()
{
    const double taken = _style.padding.left() + _style.padding.right() + roomOfRightItem();
    _title->setMaxWidth(availableWidth() - taken);
    const double tallest = std::max(_title->height(), _rightItem ? _rightItem->height() : 0);
    const double height = tallest + _style.padding.top() + _style.padding.bottom();
    return {_title->width() + taken, std::max(height, _style.minHeight)};
}

void Header::arrange()
{
    const QRectF inner = rect().marginsRemoved(_style.padding);
    centerIn(*_title, inner);
    // In an inner area from 0 to 300, a title 200 wide is centred at 50. If the right item takes
    // 90, the limit is 300 - 90 - 200, so the title moves to 10.
    _title->setX(std::min(_title->x(), std::round(inner.right() - roomOfRightItem() - _title->width())));
    if (_rightItem)
        centerIn(*_rightItem, inner.adjusted(inner.width() - _rightItem->width(), 0, 0, 0));
}

DisplayObject* Header::hitContent(QPointF point)
{
    DisplayObject* child = hitChildren(point);
    return child ? child : Control::hitContent(point);
}

double Header::roomOfRightItem() const
{
    return _rightItem ? _rightItem->width() + _style.padding.right() : 0;
}

} // namespace korvel
