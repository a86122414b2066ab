#pragma once

#include "runtime/controls/LayoutGroup.h"
#include "runtime/controls/Scroller.h"

namespace korvel {

/// A layout group that scrolls in the direction of its layout.
class ScrollContainer final : public Scroller {
public:
    explicit ScrollContainer(const Layout& layout);

    /// Where the children go.
    LayoutGroup& content() const { return *_content; }

protected:
    QSizeF contentSize() const override { return _content->size(); }
    DisplayObject* hitContent(QPointF point) override;

private:
    std::shared_ptr<LayoutGroup> _content;
};

} // namespace korvel
