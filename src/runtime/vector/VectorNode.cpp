#include "runtime/vector/VectorNode.h"

#include "runtime/vector/VectorClip.h"

namespace korvel {

VectorNode::~VectorNode()
{
    setMask(nullptr);
}

void VectorNode::removeFromParent()
{
    if (_parent)
        _parent->removeChild(*this);
}

bool VectorNode::contains(const VectorNode& node) const
{
    const VectorNode* ancestor = &node;
    while (ancestor && ancestor != this)
        ancestor = ancestor->_parent;
    return ancestor != nullptr;
}

void VectorNode::setMask(const std::shared_ptr<VectorNode>& mask)
{
    for (auto link = mask; link; link = link->mask()) {
        if (link.get() == this)
            return;
    }
    if (const auto former = _mask.lock())
        --former->_maskUsers;
    _mask = mask;
    if (mask)
        ++mask->_maskUsers;
}

// The way leads over the nearest common ancestor, so that whatever is done to the tree above it, even a scale of 0,
// cannot disturb the result.
QTransform VectorNode::transformTo(const VectorNode* space) const
{
    QTransform up;
    const VectorNode* common = this;
    for (; common && !(space && common->contains(*space)); common = common->_parent)
        up *= common->matrix();
    return common == space ? up : up * space->transformTo(common).inverted();
}

} // namespace korvel
