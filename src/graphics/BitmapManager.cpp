#include "graphics/BitmapManager.h"

#include "core/Shell.h"

#include <map>

namespace korvel::BitmapManager {

namespace {

/// Not cleared, so that the system need not back the pixels that nobody draws on.
QImage& scratch(int width, int height, const QString& extraKey)
{
    static std::map<QString, QImage> bitmaps;
    const auto side = [](int wanted) { return wanted > 0 ? wanted : shell().getMaxSize(); };
    const QSize size(side(width), side(height));
    QImage& bitmap = bitmaps[QString("%1x%2").arg(size.width()).arg(size.height()) + extraKey];
    if (bitmap.isNull())
        bitmap = QImage(size, QImage::Format_ARGB32_Premultiplied);
    return bitmap;
}

} // namespace

QImage& getBMD(int width, int height, QRgb fillColor, const QString& extraKey)
{
    QImage& bitmap = scratch(width, height, extraKey);
    bitmap.fill(qPremultiply(fillColor));
    return bitmap;
}

QImage getCorner(QSize size)
{
    QImage& bitmap = scratch(0, 0, {});
    size = size.boundedTo(bitmap.size());
    QImage corner(bitmap.bits(), size.width(), size.height(), bitmap.bytesPerLine(), bitmap.format());
    corner.fill(0);
    return corner;
}

} // namespace korvel::BitmapManager
