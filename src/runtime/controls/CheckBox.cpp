/*
 * Joins a Qt Quick check box with a label that is a child control. The ticked state lives in the
 * view's checked property alone, so isSelected() and setSelected() go straight to it. Layout
 * reserves an indent for box and gap, and the label gets the rest.
 */
#include "runtime/controls/CheckBox.h"

#include "runtime/controls/QuickView.h"

namespace korvel {

CheckBox::CheckBox(const QString& label, const QString& styleName)
    : Control(styleName),
      _style(Styles::find<CheckBoxStyle>(styleName)),
      _label(addNew<Label>(label, LabelStyle{.text = _style.text}))
{
    loadView("CheckBox", {{"emptySkin", QuickView::describe(_style.box)},
                          {"checkedSkin", QuickView::describe(_style.checkedBox)},
                          {"tickColor", _style.tick},
                          {"boxSize", _style.boxSize},
                          {"text", label}})
        .takeTouches(*this, QuickView::Cancel::Away);
    layOut();
}

bool CheckBox::isSelected() const
{
    return view().get("checked").toBool();
}

void CheckBox::setSelected(bool selected)
{
    view().set("checked", selected);
}

QSizeF CheckBox::measure()
{
    const double indent = _style.boxSize + _style.gap;
    _label->setMaxWidth(availableWidth() - indent);
    return {indent + _label->width(), std::max({_style.minHeight, _style.boxSize, _label->height()})};
}

void CheckBox::arrange()
{
    const double indent = _style.boxSize + _style.gap;
    const double spare = size().width() - indent - _label->width();
    const double left = _style.text.align == Qt::AlignHCenter ? std::round(spare / 2) : 0;
    // The view shifts the box by the same amount as the label. At a width of 200, with an indent
    // of 30 and a label 70 wide, left is 50 and the label starts at 80.
    view().set("leftPadding", left);
    placeAt(*_label, {left + indent, (size().height() - _label->height()) / 2});
}

} // namespace korvel
