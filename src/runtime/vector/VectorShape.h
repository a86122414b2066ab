#pragma once

#include "runtime/vector/Drawing.h"
#include "runtime/vector/VectorNode.h"

namespace korvel {

/// A leaf that shows finished art. All instances of a movie's shape share one drawing.
class VectorShape : public VectorNode {
public:
    explicit VectorShape(std::shared_ptr<const Drawing> drawing) : _drawing(std::move(drawing)) {}

    const Drawing* drawing() const override { return _drawing.get(); }
    QRectF mappedBounds(const QTransform& transform) const override { return transform.mapRect(_drawing->bounds()); }

private:
    std::shared_ptr<const Drawing> _drawing;
};

} // namespace korvel
