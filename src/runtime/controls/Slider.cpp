/*
 * Wraps a Qt Quick slider that holds the range, the value and the orientation, so the methods read
 * and write its properties instead of keeping copies. Touches on the control go to that item,
 * whose signals come back as changed and interactionEnded.
 */
#include "runtime/controls/Slider.h"

#include "runtime/controls/QuickView.h"

namespace korvel {
namespace {

constexpr double NATURAL_LENGTH_IN_THUMBS = 5;

} // namespace

Slider::Slider(const QString& styleName) : Control(styleName), _style(Styles::find<SliderStyle>(styleName))
{
    QuickView& slider = loadView("Slider", {{"trackSkin", QuickView::describe(_style.track)},
                                            {"thumbSkin", QuickView::describe(_style.thumb)},
                                            {"trackThickness", _style.trackThickness},
                                            {"thumbSize", _style.thumbSize}});
    slider.takeTouches(*this, QuickView::Cancel::InPlace);
    slider.on("moved()", [this] { changed.dispatch(); });
    slider.on("pressedChanged()", [this] {
        // The signal comes for pressing and for letting go; only letting go ends the interaction.
        if (!view().get("pressed").toBool())
            interactionEnded.dispatch();
    });
    layOut();
}

void Slider::setVertical(bool vertical)
{
    view().set("orientation", static_cast<int>(vertical ? Qt::Vertical : Qt::Horizontal));
    layOut();
}

void Slider::setRange(double minimum, double maximum)
{
    view().set("from", minimum);
    view().set("to", maximum);
}

double Slider::minimum() const
{
    return view().get("from").toDouble();
}

double Slider::maximum() const
{
    return view().get("to").toDouble();
}

double Slider::value() const
{
    // Qt works the value out from the thumb's position, which leaves it a hair beside the step.
    const double step = view().get("stepSize").toDouble();
    const double value = view().get("value").toDouble();
    // Steps are counted from the minimum: with a minimum of 1 and a step of 0.5, a raw 2.4999 is
    // 2.9998 steps, rounded to 3, which gives 2.5.
    return step > 0 ? minimum() + std::round((value - minimum()) / step) * step : value;
}

void Slider::setValue(double value)
{
    view().set("value", value);
}

QSizeF Slider::measure()
{
    // With the default thumb of 32 this is 160 by 32, and 32 by 160 when vertical.
    const QSizeF lying(NATURAL_LENGTH_IN_THUMBS * _style.thumbSize, _style.thumbSize);
    return view().get("vertical").toBool() ? lying.transposed() : lying;
}

} // namespace korvel
