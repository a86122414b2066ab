#pragma once

#include "editor/Command.h"
#include "editor/menu/SliderRange.h"
#include "runtime/controls/Label.h"
#include "runtime/controls/Slider.h"

namespace korvel {

/// A slider with its value written beyond its end.
class LabelledSlider final : public Container {
public:
    /// The name is "slider-blue" or "slider-orange".
    explicit LabelledSlider(const QString& name);

    /// Once for each drag, when the user lets go.
    Signal<Command> changed;

    /// Puts its corner there, shortened where its full length and its label would not fit into `room` pixels.
    void setUp(const SliderRange& range, QPointF corner, double room, bool isVertical);
    /// Ends a drag under way, which reports its value as a lifted finger would.
    void letGo() { _slider->letGo(); }

private:
    void updateLabel();

    std::shared_ptr<Slider> _slider;
    std::shared_ptr<Label> _label;
    CommandName _command;
    bool _isVertical = false;
};

} // namespace korvel
