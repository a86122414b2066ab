#pragma once

#include <QRectF>
#include <QTransform>

namespace korvel::art {

/// Thumbnails have this many pixels for each unit of their picker tile, to be sharp on dense screens.
constexpr int THUMBNAIL_DENSITY = 2;

constexpr QSize PROP_TILE(80, 80);
constexpr QSize PHOTO_TILE(57, 62);
constexpr QSize SET_TILE(124, 83);
constexpr QSize CHARACTER_TILE(59, 64);
constexpr QSize PART_TILE(59, 72);

/// A rectangle with a margin of this share of its longer side.
inline QRectF padded(const QRectF& rect, double share)
{
    const double margin = std::max(rect.width(), rect.height()) * share;
    return rect.adjusted(-margin, -margin, margin, margin);
}

/// Takes `area` to the middle of an image, as large as it fits.
inline QTransform fitInto(const QRectF& area, QSize image)
{
    const double scale = std::min(image.width() / area.width(), image.height() / area.height());
    return QTransform::fromTranslate(image.width() / 2.0, image.height() / 2.0)
        .scale(scale, scale)
        .translate(-area.center().x(), -area.center().y());
}

} // namespace korvel::art
