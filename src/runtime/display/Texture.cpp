#include "runtime/display/Texture.h"

#include "runtime/display/TextureUploads.h"

namespace korvel {

TexturePtr Texture::fromImage(const QImage& image, Format format, QSize size)
{
    QImage pixels = size.isEmpty() || size == image.size() ? image : image.copy(QRect({0, 0}, size));
    pixels.convertTo(QImage::Format_ARGB32_Premultiplied);
    return TexturePtr(new Texture(std::move(pixels), format));
}

TexturePtr Texture::fromColor(QSize size, const QColor& color)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return fromImage(image);
}

Texture::Texture(QImage image, Format format) : _image(std::move(image)), _format(format) {}

Texture::~Texture()
{
    TextureUploads::forget(*this);
}

} // namespace korvel
