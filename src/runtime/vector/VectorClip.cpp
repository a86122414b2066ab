/*
 * Keeps the ordered child list and each child's back pointer in step, since `childIndex` and
 * `VectorNode::contains` rely on that pointer. Insertions go through `addChildAt`, which first
 * detaches the node from its former parent by way of `removeChild`. The graphics surface is made
 * on first request, and its drawing counts towards the bounds along with the children.
 */
#include "runtime/vector/VectorClip.h"

#include <algorithm>

namespace korvel {

// Children may outlive the clip through other shared pointers, so their raw parent pointers are
// cleared first.
VectorClip::~VectorClip()
{
    removeChildren();
}

std::vector<ClipPtr> VectorClip::childClips() const
{
    std::vector<ClipPtr> clips;
    for (const auto& child : _children) {
        if (child->asClip())
            clips.push_back(std::static_pointer_cast<VectorClip>(child));
    }
    return clips;
}

std::shared_ptr<VectorNode> VectorClip::childAt(int index) const
{
    return index >= 0 && index < numChildren() ? _children[index] : nullptr;
}

ClipPtr VectorClip::childNamed(const QString& name) const
{
    const auto found =
        std::ranges::find_if(_children, [&](const auto& child) { return child->name() == name && child->asClip(); });
    return found == _children.end() ? nullptr : std::static_pointer_cast<VectorClip>(*found);
}

int VectorClip::childIndex(const VectorNode& child) const
{
    if (child._parent != this)
        return -1;
    const auto found = std::ranges::find_if(_children, [&](const auto& other) { return other.get() == &child; });
    return static_cast<int>(found - _children.begin());
}

void VectorClip::addChild(std::shared_ptr<VectorNode> child)
{
    addChildAt(std::move(child), numChildren());
}

void VectorClip::addChildAt(std::shared_ptr<VectorNode> child, int index)
{
    // `contains` is also true for the clip itself, so no node can become its own ancestor, which
    // would make every walk up the parents endless.
    if (!child || child->contains(*this))
        return;
    // Detaching precedes the clamp because a move within the same clip shortens the list: in A, B,
    // C, moving A to index 3 is clamped to 2 and gives B, C, A.
    child->removeFromParent();
    child->_parent = this;
    _children.insert(_children.begin() + std::clamp(index, 0, numChildren()), std::move(child));
}

void VectorClip::removeChild(const VectorNode& child)
{
    const int index = childIndex(child);
    if (index < 0)
        return;
    // Erasing may destroy the child, so its pointer is cleared beforehand.
    _children[index]->_parent = nullptr;
    _children.erase(_children.begin() + index);
}

void VectorClip::removeChildren()
{
    for (const auto& child : _children)
        child->_parent = nullptr;
    _children.clear();
}

Graphics& VectorClip::graphics()
{
    if (!_graphics)
        _graphics = std::make_unique<Graphics>();
    return *_graphics;
}

const Drawing* VectorClip::drawing() const
{
    return _graphics ? &_graphics->drawing() : nullptr;
}

QRectF VectorClip::mappedBounds(const QTransform& transform) const
{
    QRectF bounds;
    if (_graphics)
        bounds |= transform.mapRect(_graphics->drawing().bounds());
    for (const auto& child : _children)
        bounds |= child->mappedBounds(child->matrix() * transform);
    // A box without width and height can still carry a position, as when an empty drawing is
    // moved; callers get a plain null rectangle.
    return bounds.isNull() ? QRectF() : bounds;
}

} // namespace korvel
