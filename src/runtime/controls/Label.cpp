/*
 * Leaves the drawing of text to a Qt Quick item and takes the control's size from that item's
 * implicit size. Setting the text passes it to the view and measures again.
 */
#include "runtime/controls/Label.h"

#include "runtime/controls/QuickView.h"

#include <QQuickItem>

namespace korvel {

Label::Label(const QString& text, const QString& styleName)
    : Label(text, Styles::find<LabelStyle>(styleName), styleName)
{
}

Label::Label(const QString& text, const LabelStyle& style, const QString& styleName) : Control(styleName)
{
    loadView("Label", {{"skin", QuickView::describe(style.skin)},
                       {"look", QuickView::describe(style.text)},
                       {"margins", QuickView::describe(style.padding)},
                       {"wraps", style.wrap}});
    setText(text);
}

void Label::setText(const QString& text)
{
    _text = text;
    view().set("text", text);
    layOut();
}

QSizeF Label::measure()
{
    // A size left over from the last layout would cut the text short before it is measured.
    QQuickItem& text = view().item();
    text.resetHeight();
    text.resetWidth();
    // A natural width of 80.3 becomes 81, or 60 under a maximum of 60. The width is applied before
    // the height is read, since wrapping depends on it.
    const double width = explicitWidth().value_or(std::min(std::ceil(text.implicitWidth()), availableWidth()));
    text.setWidth(width);
    return {width, std::ceil(text.implicitHeight())};
}

} // namespace korvel
