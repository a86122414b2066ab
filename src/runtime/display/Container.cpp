/*
 * Keeps an ordered list of children in step with the stacking of their items: later children are
 * painted later and hit first. Adding, moving and removing all go through insert() and extract(),
 * which handle the list, while the callers look after the parent link and the item's parent. Stage
 * news is passed down to the children once they are in the list.
 */
#include "runtime/display/Container.h"

#include "runtime/display/DisplayItem.h"

#include <QPainter>

namespace korvel {

Container::~Container()
{
    // Children may be held elsewhere and outlive the container, so they must not keep pointing to
    // it.
    for (const auto& child : _children)
        child->_parent = nullptr;
}

void Container::addChild(DisplayObjectPtr child)
{
    addChildAt(std::move(child), numChildren());
}

void Container::addChildAt(DisplayObjectPtr child, int index)
{
    // Adding a child again only moves it. With three children, addChild() on the first asks for
    // index 3; once it is taken out two remain, so insert() clamps to 2 and it ends up last.
    if (child->_parent == this) {
        setChildIndex(*child, index);
        return;
    }
    child->removeFromParent();
    child->_parent = this;
    // Comes before insert(), as items can only be stacked among siblings.
    child->item().setParentItem(&item());
    insert(child, index);
    if (isOnStage())
        child->announceStage();
}

DisplayObjectPtr Container::removeChild(const DisplayObject& child)
{
    if (child._parent != this)
        return nullptr;
    DisplayObjectPtr removed = extract(childIndex(child));
    removed->_parent = nullptr;
    removed->item().setParentItem(nullptr);
    onChildrenChanged();
    return removed;
}

void Container::removeChildren()
{
    // Taken from the end, so no remaining child shifts.
    while (!_children.empty())
        removeChild(*_children.back());
}

DisplayObjectPtr Container::childAt(int index) const
{
    return index >= 0 && index < numChildren() ? _children[index] : nullptr;
}

int Container::childIndex(const DisplayObject& child) const
{
    // Asking for every child in turn, as saving a panel does, would otherwise cost the square of their number.
    const int hint = child._indexHint;
    // The hint is checked against the list before use, so a stale one costs a search but never
    // gives a wrong index.
    if (hint >= 0 && hint < std::ssize(_children) && _children[static_cast<size_t>(hint)].get() == &child)
        return hint;
    const auto found = std::ranges::find(_children, &child, &DisplayObjectPtr::get);
    if (found == _children.end())
        return -1;
    child._indexHint = static_cast<int>(found - _children.begin());
    return child._indexHint;
}

void Container::setChildIndex(const DisplayObject& child, int index)
{
    if (child._parent == this)
        insert(extract(childIndex(child)), index);
}

// An object counts as containing itself.
bool Container::contains(const DisplayObject& object) const
{
    const DisplayObject* link = &object;
    while (link && link != this)
        link = link->_parent;
    return link != nullptr;
}

QRectF Container::contentBounds(const QTransform& transform) const
{
    QRectF box;
    for (const auto& child : _children)
        box |= child->boundsUnder(child->transform() * transform);
    // Without any extent the result is an empty box at the place where the transform puts the
    // origin.
    return box.isNull() ? QRectF(transform.map(QPointF()), QSizeF(0, 0)) : box;
}

DisplayObject* Container::hitChildren(QPointF point)
{
    for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
        bool isInvertible = false;
        // A child whose transform has no inverse, such as one scaled to 0, cannot be hit and is
        // passed over.
        const QTransform toChild = (*child)->transform().inverted(&isInvertible);
        if (DisplayObject* hit = isInvertible ? (*child)->hitTest(toChild.map(point)) : nullptr)
            return hit;
    }
    return nullptr;
}

void Container::paintContent(QPainter& painter) const
{
    const QTransform own = painter.transform();
    for (const auto& child : _children) {
        if (child->isVisible()) {
            // Built from the saved transform each time, so nothing a sibling set on the painter
            // carries over.
            painter.setTransform(child->transform() * own);
            child->paint(painter);
        }
    }
}

void Container::announceStage()
{
    // Children that a listener adds hear of the stage as they are added.
    const auto children = _children;
    DisplayObject::announceStage();
    for (const auto& child : children) {
        // A listener may have moved the child elsewhere or taken this container off the stage
        // since the copy was made.
        if (child->_parent == this && isOnStage())
            child->announceStage();
    }
}

// The child must not be in the list yet. Inserting X at 1 into A, B, C stacks its item just before
// B's and gives A, X, B, C; past the end it goes after the last.
void Container::insert(DisplayObjectPtr child, int index)
{
    index = std::clamp(index, 0, numChildren());
    if (index < numChildren())
        child->item().stackBefore(&_children[index]->item());
    else if (index > 0)
        child->item().stackAfter(&_children.back()->item());
    _children.insert(_children.begin() + index, std::move(child));
    onChildrenChanged();
}

// Needs a valid index and leaves the parent link and onChildrenChanged() to the caller, so a move
// through setChildIndex() reports one change, not two.
DisplayObjectPtr Container::extract(int index)
{
    DisplayObjectPtr child = std::move(_children[index]);
    _children.erase(_children.begin() + index);
    return child;
}

} // namespace korvel
