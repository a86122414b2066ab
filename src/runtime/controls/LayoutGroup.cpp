/*
 * Lines its children up in a column or a row. When a side is set, measure() first resizes the
 * child controls to suit it, then adds up the bounds of all children; arrange() walks the same
 * children and places them. Children that are no controls keep their size but still take up room.
 */
#include "runtime/controls/LayoutGroup.h"

#include "runtime/controls/QuickView.h"

namespace korvel {
namespace {

double indent(Align align, double spareRoom)
{
    // Stretch starts at the edge just as Start does, since the stretched controls are meant to
    // fill the room.
    return align == Align::Center ? spareRoom / 2 : 0;
}

} // namespace

Layout Layout::column(double gap, Align horizontal, double padding)
{
    return {Direction::Vertical, gap, QMarginsF() + padding, horizontal};
}

Layout Layout::row(double gap, Align horizontal, double padding)
{
    return {Direction::Horizontal, gap, QMarginsF() + padding, horizontal};
}

LayoutGroup::LayoutGroup(const Layout& layout, const QString& styleName) : Control(styleName)
{
    if (!styleName.isEmpty())
        loadView("Skin", {{"skin", QuickView::describe(Styles::find<PanelStyle>(styleName).skin)}});
    setLayout(layout);
}

void LayoutGroup::setLayout(const Layout& layout)
{
    _layout = layout;
    layOut();
}

QSizeF LayoutGroup::measure()
{
    const QSizeF margins = QSizeF(0, 0).grownBy(_layout.padding);
    // Widths go before heights, because a narrowed label may wrap and grow taller. The children
    // report their new sizes while the group is being laid out, and the guard in layOut() ignores
    // those calls.
    if (explicitWidth())
        fitWidths(*explicitWidth() - margins.width());
    if (explicitHeight() && _layout.vertical == Align::Stretch)
        stretchHeights(*explicitHeight() - margins.height());
    return contentSize() + margins;
}

void LayoutGroup::arrange()
{
    const QRectF inner = rect().marginsRemoved(_layout.padding);
    const QSizeF spare = inner.size() - contentSize();
    double along = isVertical() ? indent(_layout.vertical, spare.height()) : indent(_layout.horizontal, spare.width());
    for (const auto& child : children()) {
        const QSizeF size = child->bounds().size();
        const QPointF offset = isVertical() ? QPointF(indent(_layout.horizontal, inner.width() - size.width()), along)
                                            : QPointF(along, indent(_layout.vertical, inner.height() - size.height()));
        // The corner is rounded here while along keeps its fractions, so rounding errors do not
        // add up along the line.
        placeAt(*child, inner.topLeft() + offset);
        along += (isVertical() ? size.height() : size.width()) + _layout.gap;
    }
}

DisplayObject* LayoutGroup::hitContent(QPointF point)
{
    if (DisplayObject* child = hitChildren(point))
        return child;
    return styleName().isEmpty() ? nullptr : Control::hitContent(point);
}

void LayoutGroup::fitWidths(double room)
{
    const double rowRoom = room - gaps();
    // Worked out before the loop, as narrowing a control changes contentSize(). Three controls of
    // 150 with gaps of 10 in a room of 300 give 280 / 450, so each is limited to 93.
    const double rowFactor = rowRoom / (contentSize().width() - gaps());
    for (Control* control : controls()) {
        const double factor = isVertical() ? room / control->width() : rowFactor;
        // The share counts all children, including those that are no controls and cannot be
        // stretched.
        if (_layout.horizontal == Align::Stretch)
            control->setWidth(isVertical() ? room : std::floor(rowRoom / numChildren()));
        else if (factor < 1)
            control->setMaxWidth(std::floor(control->size().width() * factor));
    }
}

void LayoutGroup::stretchHeights(double room)
{
    for (Control* control : controls())
        control->setHeight(isVertical() ? std::floor((room - gaps()) / numChildren()) : room);
}

std::vector<Control*> LayoutGroup::controls() const
{
    std::vector<Control*> found;
    for (const auto& child : children()) {
        if (auto* control = dynamic_cast<Control*>(child.get()))
            found.push_back(control);
    }
    return found;
}

double LayoutGroup::gaps() const
{
    // Without the lower bound, an empty group would get a negative gap.
    return std::max(0, numChildren() - 1) * _layout.gap;
}

QSizeF LayoutGroup::contentSize() const
{
    double along = gaps();
    double across = 0;
    for (const auto& child : children()) {
        const QSizeF size = child->bounds().size();
        along += isVertical() ? size.height() : size.width();
        across = std::max(across, isVertical() ? size.width() : size.height());
    }
    return isVertical() ? QSizeF(across, along) : QSizeF(along, across);
}

} // namespace korvel
