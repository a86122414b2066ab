/*
 * Shows progress through a Qt Quick item that holds both the value and the maximum; the getters
 * read them back from it, so there is no second copy to keep in step.
 */
#include "runtime/controls/ProgressBar.h"

#include "runtime/controls/QuickView.h"

namespace korvel {
namespace {

constexpr double NATURAL_WIDTH_IN_HEIGHTS = 20;

} // namespace

ProgressBar::ProgressBar(const QString& styleName)
    : Control(styleName),
      _style(Styles::find<ProgressBarStyle>(styleName))
{
    loadView("ProgressBar",
             {{"trackSkin", QuickView::describe(_style.track)}, {"barSkin", QuickView::describe(_style.bar)}});
    layOut();
}

double ProgressBar::maximum() const
{
    return view().get("to").toDouble();
}

void ProgressBar::setMaximum(double maximum)
{
    view().set("to", maximum);
}

double ProgressBar::value() const
{
    return view().get("value").toDouble();
}

void ProgressBar::setValue(double value)
{
    view().set("value", value);
}

QSizeF ProgressBar::measure()
{
    // The width is a multiple of the style's height: a bar 8 high measures 160 wide.
    return {NATURAL_WIDTH_IN_HEIGHTS * _style.height, _style.height};
}

} // namespace korvel
