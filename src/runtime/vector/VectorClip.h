#pragma once

#include "runtime/vector/Graphics.h"
#include "runtime/vector/VectorNode.h"

namespace korvel {

/// A vector node with children, the last of which is drawn in front, and a drawing surface beneath them.
class VectorClip : public VectorNode {
public:
    ~VectorClip() override;

    const std::vector<std::shared_ptr<VectorNode>>& children() const { return _children; }
    int numChildren() const { return static_cast<int>(_children.size()); }
    /// The children that are clips themselves, in order. A copy, so the tree may change while it is walked.
    std::vector<std::shared_ptr<VectorClip>> childClips() const;
    /// Null when there is no such child.
    std::shared_ptr<VectorNode> childAt(int index) const;
    /// The first child clip of that name, or null.
    std::shared_ptr<VectorClip> childNamed(const QString& name) const;
    /// -1 for a node that is not a child.
    int childIndex(const VectorNode& child) const;

    /// Takes the node from wherever it is and puts it on top. Null, the clip itself and its ancestors are refused.
    void addChild(std::shared_ptr<VectorNode> child);
    /// The same for a given place; the index counts after the node was taken out, and is limited to the list.
    void addChildAt(std::shared_ptr<VectorNode> child, int index);
    /// Does nothing for a node that is not a child.
    void removeChild(const VectorNode& child);
    void removeChildren();

    Graphics& graphics();

    /// The class that the movie's author gave to the clip's symbol; empty for other clips.
    const QString& className() const { return _className; }
    void setClassName(const QString& name) { _className = name; }

    const VectorClip* asClip() const override { return this; }
    const Drawing* drawing() const override;
    QRectF mappedBounds(const QTransform& transform) const override;

private:
    std::vector<std::shared_ptr<VectorNode>> _children;
    std::unique_ptr<Graphics> _graphics;
    QString _className;
};

using ClipPtr = std::shared_ptr<VectorClip>;

} // namespace korvel
