#pragma once

#include "runtime/controls/Control.h"
#include "runtime/controls/Styles.h"

namespace korvel {

/// Chooses a number from a range by dragging. A vertical slider has its minimum at the bottom.
class Slider final : public Control {
public:
    explicit Slider(const QString& styleName = {});

    /// The user has moved it to another value. The setters send nothing.
    Signal<> changed;
    /// The user has let go.
    Signal<> interactionEnded;

    /// Horizontal at first.
    void setVertical(bool vertical);
    /// 0 to 1 at first.
    void setRange(double minimum, double maximum);
    double minimum() const;
    double maximum() const;

    double value() const;
    /// Clamped to the range.
    void setValue(double value);

protected:
    QSizeF measure() override;

private:
    SliderStyle _style;
};

} // namespace korvel
