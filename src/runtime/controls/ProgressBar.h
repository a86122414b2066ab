#pragma once

#include "runtime/controls/Control.h"
#include "runtime/controls/Styles.h"

namespace korvel {

/// Shows a value between 0 and a maximum, which is 1 at first.
class ProgressBar final : public Control {
public:
    explicit ProgressBar(const QString& styleName = {});

    double maximum() const;
    void setMaximum(double maximum);
    double value() const;
    /// Clamped to the range.
    void setValue(double value);

protected:
    QSizeF measure() override;

private:
    ProgressBarStyle _style;
};

} // namespace korvel
