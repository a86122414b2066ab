#include "editor/menu/LabelledSlider.h"

#include "ui/KorvelTheme.h"
#include "ui/UI.h"

#include <cmath>

namespace korvel {
namespace {

// In theme units.
constexpr double LENGTH = 300;
constexpr double LABEL_GAP = 8;
constexpr double LABEL_ROOM = 44;
/// Where the label's middle stands across a vertical slider, and its top beside a horizontal one.
constexpr double LABEL_OFFSET_X = 32;
constexpr double LABEL_OFFSET_Y = 20;

double labelGap()
{
    return UI::pixels(KorvelTheme::getGap() + LABEL_GAP);
}

} // namespace

LabelledSlider::LabelledSlider(const QString& name)
    : _slider(addNew<Slider>("korvel-" + name)),
      _label(addNew<Label>(QString(), "korvel-label"))
{
    _slider->setName(name);
    _label->setName(name + "-lbl");
    _slider->changed.connect(this, [this] { updateLabel(); });
    _slider->interactionEnded.connect(
        this, [this] { changed.dispatch({.type = _command, .value = std::round(_slider->value())}); });
}

void LabelledSlider::setUp(const SliderRange& range, QPointF corner, double room, bool isVertical)
{
    _command = range.command;
    _isVertical = isVertical;
    // On a small phone the full length would run the slider and its label off the stage: from beside the back button
    // its end would fall at about 1.4 times the stage's width upright, or its height sideways. There it keeps to the
    // room that is left, with the label still beyond its end.
    room -= labelGap() + UI::pixels(LABEL_ROOM);
    const double thickness = UI::pixels(KorvelTheme::getButtonSize());
    const double length = std::max(thickness, std::min(room, UI::pixels(LENGTH)));
    _slider->setVertical(isVertical);
    _slider->setSize(isVertical ? thickness : length, isVertical ? length : thickness);
    _slider->setRange(range.minimum, range.maximum);
    _slider->setValue(std::round(range.value));
    setPosition(corner);
    updateLabel();
}

void LabelledSlider::updateLabel()
{
    _label->setText(QString::number(std::lround(_slider->value())));
    const QSizeF slider = _slider->size();
    if (_isVertical)
        _label->setPosition(std::round(UI::pixels(LABEL_OFFSET_X) - _label->width() / 2), slider.height() + labelGap());
    else
        _label->setPosition(slider.width() + labelGap(), UI::pixels(LABEL_OFFSET_Y));
}

} // namespace korvel
