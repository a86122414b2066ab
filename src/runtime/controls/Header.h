#pragma once

#include "runtime/controls/Label.h"

namespace korvel {

/// A title bar, with room for one control at its right end.
class Header final : public Control {
public:
    explicit Header(const QString& title = {}, const QString& styleName = {});

    const QString& title() const { return _title->text(); }
    void setTitle(const QString& title);
    void setRightItem(std::shared_ptr<Control> item);

protected:
    QSizeF measure() override;
    void arrange() override;
    void onChildResized() override { layOut(); }
    DisplayObject* hitContent(QPointF point) override;

private:
    double roomOfRightItem() const;

    HeaderStyle _style;
    std::shared_ptr<Label> _title;
    std::shared_ptr<Control> _rightItem;
};

} // namespace korvel
