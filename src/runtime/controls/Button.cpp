/*
 * Wraps a Qt Quick button and keeps the label and icon as display objects in _content, on top of
 * that view. The view turns touches into pressed and clicked signals, which drive the long press
 * timer and triggered. A new label or icon goes through layOut(), which calls measure() and then
 * arrange(); both get the joint size of icon and text from arrangeContent().
 */
#include "runtime/controls/Button.h"

#include "runtime/controls/QuickView.h"

namespace korvel {

Button::Button(const QString& styleName, const QString& label, DisplayObjectPtr icon)
    : Control(styleName),
      _style(Styles::find<ButtonStyle>(styleName)),
      _content(addNew<Container>()),
      _label(_content->addNew<Label>(label, LabelStyle{.text = _style.text, .wrap = false}))
{
    QuickView& button = loadView(
        "Button",
        {{"upSkin", QuickView::describe(_style.up)}, {"downSkin", QuickView::describe(_style.down)}, {"text", label}});
    button.takeTouches(*this, QuickView::Cancel::Away);
    button.on("pressedChanged()", [this] { onPressedChanged(); });
    button.on("clicked()", [this] {
        if (_isEnabled)
            triggered.dispatch();
    });
    setIcon(std::move(icon));
}

void Button::setLabel(const QString& label)
{
    _label->setText(label);
    view().set("text", label);
    layOut();
}

void Button::setIcon(DisplayObjectPtr icon)
{
    if (_icon)
        _content->removeChild(*_icon);
    _icon = std::move(icon);
    if (_icon)
        _content->addChildAt(_icon, 0);
    layOut();
}

void Button::setEnabled(bool enabled)
{
    _isEnabled = enabled;
    view().set("live", enabled);
    if (!enabled)
        view().letGo();
}

QSizeF Button::measure()
{
    const QSizeF content = arrangeContent();
    return _style.fixedSize ? _style.minSize : content.grownBy(_style.padding).expandedTo(_style.minSize);
}

void Button::arrange()
{
    const QSizeF content = arrangeContent();
    const QRectF room = rect().marginsRemoved(_style.padding);
    const bool fits = content.isEmpty() || (content.width() <= room.width() && content.height() <= room.height());
    // Oversized content shrinks in proportion: 200 by 40 in a room of 100 by 40 gets a scale of
    // 0.5 and is drawn 100 by 20.
    const double scale = fits ? 1 : std::min(room.width() / content.width(), room.height() / content.height());
    _content->setScale(scale);
    _content->setPosition((room.center() - QPointF(content.width(), content.height()) * scale / 2).toPoint());
}

void Button::onPressedChanged()
{
    if (!view().get("pressed").toBool())
        _longPress.stop();
    else if (_isLongPressEnabled && _isEnabled)
        _longPress.start(LONG_PRESS_MS, [this] { onLongPress(); });
}

void Button::onLongPress()
{
    // Comes before the dispatch: the view sees the finger leave and then lift, so the press ends
    // without a click.
    view().letGo();
    longPressed.dispatch();
}

QSizeF Button::arrangeContent()
{
    const QSizeF icon = _icon ? _icon->bounds().size() : QSizeF(0, 0);
    const QSizeF text = label().isEmpty() ? QSizeF(0, 0) : _label->size();
    const bool sideBySide = !_style.fixedSize && !icon.isEmpty() && !text.isEmpty();
    QSizeF both = icon.expandedTo(text);
    if (sideBySide)
        both.setWidth(icon.width() + _style.gap + text.width());

    // With an icon 20 wide, a gap of 5 and text 60 wide, the icon gets 0 to 20 and the text 25 to
    // 85. When they are not side by side, both are centred in the same area.
    QRectF iconArea({0, 0}, both);
    QRectF textArea = iconArea;
    if (sideBySide) {
        iconArea.setWidth(icon.width());
        textArea.setLeft(both.width() - text.width());
    }
    if (_icon)
        centerIn(*_icon, iconArea);
    centerIn(*_label, textArea);
    return {std::ceil(both.width()), std::ceil(both.height())};
}

} // namespace korvel
