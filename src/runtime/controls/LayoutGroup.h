#pragma once

#include "runtime/controls/Control.h"

#include <QMarginsF>

namespace korvel {

/// Stretch sets the size of those children that are controls, on a side that is set for the group: across the line
/// each gets all of it, along the line an equal share.
enum class Align { Start, Center, Stretch };

struct Layout {
    enum class Direction { Vertical, Horizontal };

    Direction direction = Direction::Vertical;
    double gap = 0;
    QMarginsF padding = {};
    Align horizontal = Align::Start;
    Align vertical = Align::Start;

    static Layout column(double gap, Align horizontal = Align::Start, double padding = 0);
    static Layout row(double gap, Align horizontal = Align::Start, double padding = 0);
};

/// Places its children one after the other, on whole units. Hidden children keep their room. When the group's
/// width is set, controls that are too wide for it are narrowed.
/// With a style name it has the skin of that PanelStyle; without one, touches between the children pass through.
class LayoutGroup : public Control {
public:
    explicit LayoutGroup(const Layout& layout = {}, const QString& styleName = {});

    const Layout& layout() const { return _layout; }
    void setLayout(const Layout& layout);

protected:
    QSizeF measure() override;
    void arrange() override;
    void onChildResized() override { layOut(); }
    void onChildrenChanged() override { layOut(); }
    DisplayObject* hitContent(QPointF point) override;

private:
    void fitWidths(double room);
    void stretchHeights(double room);
    std::vector<Control*> controls() const;
    bool isVertical() const { return _layout.direction == Layout::Direction::Vertical; }
    double gaps() const;
    QSizeF contentSize() const;

    Layout _layout;
};

} // namespace korvel
