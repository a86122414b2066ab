/*
 * Cuts a texture into three columns and three rows round a center rectangle and lays the nine
 * pieces over the quad. The corners keep the texture scale while the space between them stretches.
 * Each change of scale builds all the patches anew.
 */
#include "runtime/display/NineSliceImage.h"

#include <array>

namespace korvel {
namespace {

using Cuts = std::array<double, 4>;

/// Where the cuts of the texture fall on a side of this length. Ends that do not fit shrink together.
Cuts spread(const Cuts& source, double length, double scale)
{
    const double head = source[1];
    const double tail = source[3] - source[2];
    // Cuts {0, 10, 30, 40} at scale 1 give {0, 10, 90, 100} on a length of 100. On a length of 15
    // the ends need 20, so the scale drops to 0.75 and the result is {0, 7.5, 7.5, 15}, with an
    // empty middle that the item discards.
    if ((head + tail) * scale > length)
        scale = length / (head + tail);
    return {0, head * scale, length - tail * scale, length};
}

QRectF cell(const Cuts& columns, const Cuts& rows, size_t column, size_t row)
{
    return {QPointF(columns[column], rows[row]), QPointF(columns[column + 1], rows[row + 1])};
}

} // namespace

NineSliceImage::NineSliceImage(TexturePtr texture, const QRectF& center)
    : Quad(texture ? texture->naturalSize() : QSizeF(0, 0)),
      _texture(std::move(texture)),
      _center(center)
{
    updateFace();
}

void NineSliceImage::setTextureScale(double scale)
{
    _textureScale = scale;
    updateFace();
}

void NineSliceImage::updateFace()
{
    if (!_texture)
        return;
    const QSizeF whole = _texture->naturalSize();
    const Cuts sourceColumns = {0, _center.left(), _center.right(), whole.width()};
    const Cuts sourceRows = {0, _center.top(), _center.bottom(), whole.height()};
    // Each axis finds its own scale, so a quad that is too narrow squeezes its corners in width
    // only.
    const Cuts columns = spread(sourceColumns, size().width(), _textureScale);
    const Cuts rows = spread(sourceRows, size().height(), _textureScale);

    // The cuts are in the texture's natural units but a patch's source is in pixels: at density 2,
    // a cut at 10 falls on pixel 20.
    const QTransform toPixels = QTransform::fromScale(_texture->density(), _texture->density());
    Face face{.texture = _texture};
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column)
            face.patches.push_back(
                {cell(columns, rows, column, row), toPixels.mapRect(cell(sourceColumns, sourceRows, column, row))});
    }
    setFace(std::move(face));
}

} // namespace korvel
