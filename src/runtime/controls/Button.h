#pragma once

#include "runtime/controls/Label.h"
#include "runtime/device/Timer.h"

namespace korvel {

/// A push button with a label, an icon or both.
class Button final : public Control {
public:
    static constexpr int LONG_PRESS_MS = 500;

    explicit Button(const QString& styleName = {}, const QString& label = {}, DisplayObjectPtr icon = nullptr);

    /// The finger was lifted on the button.
    Signal<> triggered;
    /// The finger has rested on the button; lifting it afterwards triggers nothing.
    Signal<> longPressed;

    const QString& label() const { return _label->text(); }
    void setLabel(const QString& label);
    const DisplayObjectPtr& icon() const { return _icon; }
    void setIcon(DisplayObjectPtr icon);

    /// Off at first.
    void setLongPressEnabled(bool enabled) { _isLongPressEnabled = enabled; }

    /// A disabled button still stops touches, but sends nothing.
    bool isEnabled() const { return _isEnabled; }
    void setEnabled(bool enabled);

protected:
    QSizeF measure() override;
    void arrange() override;

private:
    void onPressedChanged();
    void onLongPress();
    QSizeF arrangeContent();

    ButtonStyle _style;
    std::shared_ptr<Container> _content;
    std::shared_ptr<Label> _label;
    DisplayObjectPtr _icon;
    Timer _longPress;
    bool _isLongPressEnabled = false;
    bool _isEnabled = true;
};

} // namespace korvel
