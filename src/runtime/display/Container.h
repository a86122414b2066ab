#pragma once

#include "runtime/display/DisplayObject.h"

#include <vector>

namespace korvel {

/// A display object that holds others, the first at the back. It draws nothing itself and is hit only through them.
class Container : public DisplayObject {
public:
    Container() = default;
    ~Container() override;

    /// Puts the child on top, taking it from the parent it had. A child of this container just moves to the top.
    void addChild(DisplayObjectPtr child);
    /// The index is clamped to the list.
    void addChildAt(DisplayObjectPtr child, int index);

    /// Makes a T and puts it on top.
    template <class T, class... Arguments>
    std::shared_ptr<T> addNew(Arguments&&... arguments)
    {
        auto child = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        addChild(child);
        return child;
    }

    /// Gives the child back; null when it is not a child of this container.
    DisplayObjectPtr removeChild(const DisplayObject& child);
    void removeChildren();

    /// Iterate over a copy when the loop adds, moves or removes children.
    const std::vector<DisplayObjectPtr>& children() const { return _children; }
    int numChildren() const { return static_cast<int>(_children.size()); }
    /// Null for an index outside the list.
    DisplayObjectPtr childAt(int index) const;
    /// -1 when it is not a child of this container.
    int childIndex(const DisplayObject& child) const;
    /// Moves a child so that it has this index afterwards, clamped to the list.
    void setChildIndex(const DisplayObject& child, int index);
    /// Whether the object is this container or one of its descendants.
    bool contains(const DisplayObject& object) const;

protected:
    QRectF contentBounds(const QTransform& transform) const override;
    /// The children only; the point is in this container's space.
    DisplayObject* hitChildren(QPointF point);
    DisplayObject* hitContent(QPointF point) override { return hitChildren(point); }
    void paintContent(QPainter& painter) const override;
    void announceStage() override;

    /// A child was added, moved or removed.
    virtual void onChildrenChanged() {}

private:
    void insert(DisplayObjectPtr child, int index);
    DisplayObjectPtr extract(int index);

    std::vector<DisplayObjectPtr> _children;
};

} // namespace korvel
