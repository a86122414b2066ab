/*
 * Brings images into one premultiplied pixel format and ends their GPU uploads together with the
 * texture.
 */
#include "runtime/display/Texture.h"

#include "runtime/display/TextureUploads.h"

namespace korvel {

TexturePtr Texture::fromImage(const QImage& image, Format format, QSize size)
{
    // Always a deep copy: an image may be a mere view of a scratch bitmap, which copy-on-write does not protect.
    QImage pixels = image.copy(size.isEmpty() ? image.rect() : QRect({0, 0}, size));
    pixels.convertTo(QImage::Format_ARGB32_Premultiplied);
    return TexturePtr(new Texture(std::move(pixels), format));
}

TexturePtr Texture::adopt(QImage image, Format format)
{
    // An image already in this format keeps its pixels as they are; another is converted.
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return TexturePtr(new Texture(std::move(image), format));
}

TexturePtr Texture::fromDenseImage(const QImage& image, QSizeF naturalSize, Format format)
{
    TexturePtr texture = fromImage(image, format);
    // With 96 pixels across and a natural width of 48, density() gives 2.
    texture->_naturalSize = naturalSize;
    return texture;
}

TexturePtr Texture::fromColor(QSize size, const QColor& color)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return fromImage(image);
}

Texture::Texture(QImage image, Format format) : _image(std::move(image)), _naturalSize(_image.size()), _format(format)
{
}

Texture::~Texture()
{
    // Uploads are keyed by address, so an entry left behind could be taken for that of a later
    // texture at the same address.
    TextureUploads::forget(*this);
}

} // namespace korvel
