/*
 * Keeps one bitmap per size and key in a static map and hands it out by reference, cleared as far
 * as the caller will use it.
 */
#include "graphics/BitmapManager.h"

#include "core/Shell.h"

#include <algorithm>
#include <map>

namespace korvel::BitmapManager {

QImage& getBMD(int width, int height, QRgb fillColor, const QString& extraKey, QSize used)
{
    static std::map<QString, QImage> bitmaps;
    const auto side = [](int wanted) { return wanted > 0 ? wanted : shell().getMaxSize(); };
    const QSize size(side(width), side(height));
    QImage& bitmap = bitmaps[QString("%1x%2").arg(size.width()).arg(size.height()) + extraKey];
    // A texture may have adopted the pixels; filling them would copy them first.
    const bool isNew = !bitmap.isDetached();
    // An entry just made by the lookup is null and not detached either, so a first request comes
    // this way too.
    if (isNew)
        bitmap = QImage(size, QImage::Format_ARGB32_Premultiplied);

    const QRect area = used.isValid() ? QRect({0, 0}, used).intersected(bitmap.rect()) : bitmap.rect();
    // A new bitmap has uninitialised pixels, so it is filled whole whatever part was asked for.
    if (isNew || area == bitmap.rect()) {
        bitmap.fill(qPremultiply(fillColor));
        return bitmap;
    }
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::fill_n(reinterpret_cast<QRgb*>(bitmap.scanLine(y)) + area.left(), area.width(), qPremultiply(fillColor));
    return bitmap;
}

} // namespace korvel::BitmapManager
