/*
 * Paints a display object on the CPU into a transparent image and wraps a copy of it as a texture.
 */
#include "runtime/display/RenderTexture.h"

#include "runtime/display/DisplayObject.h"

#include <QPainter>

namespace korvel {
namespace {

constexpr double MAX_SIDE = 8192;

bool isUsable(double side)
{
    // NaN fails the first comparison, so it is refused along with zero and negative sides.
    return side > 0 && side <= MAX_SIDE;
}

} // namespace

TexturePtr renderTexture(const DisplayObject& object, QSizeF size, const QTransform& transform)
{
    if (!isUsable(size.width()) || !isUsable(size.height()))
        return nullptr;
    QImage image(qCeil(size.width()), qCeil(size.height()), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return nullptr;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setTransform(transform);
    object.paint(painter);
    painter.end();
    return Texture::fromImage(image);
}

} // namespace korvel
