/*
 * Recolours paint before it is drawn, by passing each colour through a chain of links. A link
 * applies its own colour matrices and transform, then hands the result to the link outside it,
 * until one that changes nothing returns it as it is. Brushes are taken apart into single colours,
 * which all go through the same chain.
 */
#include "runtime/vector/raster/ColorChain.h"

#include <QImage>

#include <algorithm>

namespace korvel {

ColorChain::ColorChain(std::span<const Filter> filters, const ColorTransform& transform, const ColorChain& outer)
    : _filters(filters),
      _transform(&transform),
      _outer(&outer)
{
    const auto recolors = [](const Filter& filter) { return kindOf(filter) == FilterKind::COLOR_MATRIX; };
    // A link that would change nothing becomes a copy of `outer`, so unchanged levels add no
    // steps, and a chain made only of such levels stays an identity.
    if (transform == ColorTransform() && std::ranges::none_of(filters, recolors))
        *this = outer;
}

QRgb ColorChain::map(QRgb color) const
{
    if (isIdentity())
        return color;
    for (const Filter& filter : _filters) {
        if (const auto* matrix = std::get_if<ColorMatrixFilter>(&filter))
            color = matrix->map(color);
    }
    return _outer->map(_transform->map(color));
}

QBrush ColorChain::map(const QBrush& brush) const
{
    if (isIdentity())
        return brush;
    if (brush.gradient())
        return mapGradient(brush);
    if (brush.style() == Qt::TexturePattern)
        return mapPicture(brush);
    return QColor::fromRgba(map(brush.color().rgba()));
}

QBrush ColorChain::mapGradient(const QBrush& brush) const
{
    QGradient gradient = *brush.gradient();
    QGradientStops stops = gradient.stops();
    for (QGradientStop& stop : stops)
        stop.second = QColor::fromRgba(map(stop.second.rgba()));
    gradient.setStops(stops);
    QBrush mapped(gradient);
    // The gradient does not hold the brush's transform, so it is carried over separately.
    mapped.setTransform(brush.transform());
    return mapped;
}

QBrush ColorChain::mapPicture(const QBrush& brush) const
{
    // The chain works on colours that are not premultiplied. Writing through bits() detaches the
    // image, so the brush's own picture keeps its colours.
    QImage picture = brush.textureImage().convertToFormat(QImage::Format_ARGB32);
    const std::span pixels(reinterpret_cast<QRgb*>(picture.bits()), picture.sizeInBytes() / sizeof(QRgb));
    // Empty pixels stay empty, or the silhouette of a cut-out picture would be its rectangle.
    for (QRgb& pixel : pixels)
        pixel = qAlpha(pixel) == 0 ? 0 : map(pixel);
    QBrush mapped(picture.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    mapped.setTransform(brush.transform());
    return mapped;
}

} // namespace korvel
