#include "graphics/BitmapManager.h"

#include "core/Shell.h"

#include <map>

namespace korvel::BitmapManager {

QImage& getBMD(int width, int height, QRgb fillColor, const QString& extraKey)
{
    static std::map<QString, QImage> bitmaps;
    const auto side = [](int wanted) { return wanted > 0 ? wanted : shell().getMaxSize(); };
    const QSize size(side(width), side(height));
    QImage& bitmap = bitmaps[QString("%1x%2").arg(size.width()).arg(size.height()) + extraKey];
    // A texture may have adopted the pixels; filling them would copy them first.
    if (!bitmap.isDetached())
        bitmap = QImage(size, QImage::Format_ARGB32_Premultiplied);
    bitmap.fill(qPremultiply(fillColor));
    return bitmap;
}

} // namespace korvel::BitmapManager
