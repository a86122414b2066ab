#pragma once

#include "runtime/vector/ColorTransform.h"
#include "runtime/vector/Filter.h"

#include <QBrush>

#include <span>

namespace korvel {

/// Everything that recolours a piece of art on its way up the tree. Applying it to the paint instead of the pixels
/// spares a layer for each recoloured clip. A link only borrows what it is made of.
class ColorChain {
public:
    /// Changes nothing.
    ColorChain() = default;
    /// The colour matrices among `filters`, then `transform`, then `outer`.
    ColorChain(std::span<const Filter> filters, const ColorTransform& transform, const ColorChain& outer);

    QRgb map(QRgb color) const;
    QBrush map(const QBrush& brush) const;

private:
    bool isIdentity() const { return !_transform; }
    QBrush mapGradient(const QBrush& brush) const;
    QBrush mapPicture(const QBrush& brush) const;

    std::span<const Filter> _filters;
    const ColorTransform* _transform = nullptr;
    const ColorChain* _outer = nullptr;
};

} // namespace korvel
