#pragma once

#include "runtime/controls/Control.h"
#include "runtime/controls/Styles.h"

namespace korvel {

/// Plain text, never read as markup. It keeps its natural width up to the width or maximum width set for it.
class Label final : public Control {
public:
    explicit Label(const QString& text = {}, const QString& styleName = {});
    Label(const QString& text, const LabelStyle& style, const QString& styleName = {});

    const QString& text() const { return _text; }
    void setText(const QString& text);

protected:
    QSizeF measure() override;

private:
    QString _text;
};

} // namespace korvel
