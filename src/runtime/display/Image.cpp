/*
 * Shows a texture as a single patch that covers the quad's rectangle. Changes of texture or
 * smoothing rebuild the face through updateFace(), and hit tests can go on from the rectangle to
 * the alpha of the pixel under the point.
 */
#include "runtime/display/Image.h"

namespace korvel {
namespace {

// Low enough for the faintest asset to be picked up, high enough to pass over the last trace of a blur.
constexpr int MIN_HIT_ALPHA = 4;

} // namespace

Image::Image(TexturePtr texture) : Image(std::move(texture), 0, 0)
{
    readjustSize();
}

Image::Image(TexturePtr texture, double width, double height)
    : Quad(QSizeF(width, height)),
      _texture(std::move(texture))
{
    // The base constructor cannot reach this override, so the first face is built here.
    Image::updateFace();
}

void Image::setTexture(TexturePtr texture)
{
    _texture = std::move(texture);
    updateFace();
}

void Image::readjustSize()
{
    if (_texture)
        setSize(_texture->naturalSize().width(), _texture->naturalSize().height());
    else
        setSize(0, 0);
}

void Image::setSmoothing(Smoothing smoothing)
{
    _smoothing = smoothing;
    updateFace();
}

void Image::updateFace()
{
    if (_texture && !_texture->image().isNull())
        setFace({.texture = _texture, .patches = {{rect(), _texture->image().rect()}}, .smoothing = _smoothing});
    else
        setFace({});
}

DisplayObject* Image::hitContent(QPointF point)
{
    return Quad::hitContent(point) && (!_hitsByPixel || isDrawnAt(point)) ? this : nullptr;
}

bool Image::isDrawnAt(QPointF point) const
{
    if (!_texture)
        return false;
    const QImage& pixels = _texture->image();
    // The point is scaled from units to pixels: in an image 100 wide with 200 pixels across, x =
    // 25 falls on pixel 50.
    const double x = point.x() / size().width() * pixels.width();
    const double y = point.y() / size().height() * pixels.height();
    // This also guards the casts below: a size of 0 makes the division give NaN or infinity, which
    // fails these comparisons.
    const bool isInside = x >= 0 && x < pixels.width() && y >= 0 && y < pixels.height();
    return isInside && qAlpha(pixels.pixel(static_cast<int>(x), static_cast<int>(y))) >= MIN_HIT_ALPHA;
}

} // namespace korvel
