/*
 * Puts a layout group into the scroller's moving pane and lays the scroller out again whenever the
 * group's size changes.
 */
#include "runtime/controls/ScrollContainer.h"

namespace korvel {

ScrollContainer::ScrollContainer(const Layout& layout)
    : Scroller(layout.direction == Layout::Direction::Vertical, {}),
      _content(pane().addNew<LayoutGroup>(layout))
{
    _content->resized.connect(this, [this] { layOut(); });
    layOut();
}

DisplayObject* ScrollContainer::hitContent(QPointF point)
{
    if (!rect().contains(point))
        return nullptr;
    DisplayObject* child = hitChildren(point);
    // Empty space inside the view port counts as the container itself.
    return child ? child : this;
}

} // namespace korvel
