#pragma once

#include "runtime/controls/Label.h"

namespace korvel {

/// A box with a label; a tap on either ticks or unticks it.
class CheckBox final : public Control {
public:
    explicit CheckBox(const QString& label = {}, const QString& styleName = {});

    const QString& label() const { return _label->text(); }
    bool isSelected() const;
    void setSelected(bool selected);

protected:
    QSizeF measure() override;
    void arrange() override;

private:
    CheckBoxStyle _style;
    std::shared_ptr<Label> _label;
};

} // namespace korvel
