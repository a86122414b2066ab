#include "assets/AssetImage.h"

#include "assets/Asset.h"
#include "assets/AssetHost.h"
#include "core/Shell.h"
#include "graphics/FX.h"
#include "graphics/TextureManager.h"
#include "runtime/display/Image.h"
#include "runtime/vector/Rasteriser.h"

#include <cmath>

namespace korvel {

namespace {

constexpr int MARGIN = AssetImage::PIXEL_MARGIN;
/// The room left for blur and glow, against their size.
constexpr double FILTER_ROOM = 1.1;

/// Three times as much room to the left and above as to the right and below.
QRectF padded(const QRectF& rect, double pad)
{
    return rect.adjusted(-3 * pad, -3 * pad, pad, pad);
}

double filterPixels(const Asset& asset)
{
    return FX::getBlurAmount(std::max(0.0, asset.getBlurAmount())) +
           FX::getGlowAmount(std::max(0.0, asset.getGlowAmount()));
}

QRectF measure(VectorClip& clip, double scale, double pad)
{
    clip.setScale(scale);
    return padded(clip.mappedBounds(clip.matrix()), pad * scale);
}

/// Art is not enlarged beyond the largest image, but neither is it reduced on that account.
double cappedScale(double scale, QSizeF size)
{
    const double longest = std::ceil(std::max(size.width(), size.height())) - 2 * MARGIN;
    const double room = assetHost().getMaxImageSize() - 2 * MARGIN;
    return longest > 0 ? std::min(scale, std::max(1.0, room / longest)) : scale;
}

/// Scales the clip for the drawing, down to the largest texture if need be, and gives the pixels that it covers.
QRectF scaleToFit(VectorClip& clip, double scale, double pad, double room)
{
    const QRectF area = measure(clip, scale, pad);
    const double longest = std::max(area.width(), area.height());
    return longest > room ? measure(clip, scale * room / longest, pad) : area;
}

/// The pixels of a drawing of that size, with its margins, within a texture of the largest size.
QSize pixelSize(QSizeF size, double room)
{
    const auto side = [&](double length) { return toInt32(std::clamp(std::ceil(length), 0.0, room)) + 2 * MARGIN; };
    return {side(size.width()), side(size.height())};
}

/// Clears the pixels and draws the clip on them. The scale must be the clip's own and not the drawing's, since some
/// lines keep their width when a clip is scaled.
void drawInParent(const ClipPtr& clip, QImage& pixels, QPointF origin)
{
    const ClipPtr standIn = clip->parent() ? nullptr : std::make_shared<VectorClip>();
    if (standIn)
        standIn->addChild(clip);
    clip->setVisible(true);
    Rasteriser::drawAfresh(*clip->parent(), pixels, QTransform::fromTranslate(origin.x(), origin.y()));
    clip->setVisible(false);
}

QRect drawnPart(const QImage& pixels, const QRect& used)
{
    QRect drawn;
    for (int y = used.top(); y <= used.bottom(); ++y) {
        const std::span row(reinterpret_cast<const QRgb*>(pixels.constScanLine(y)) + used.left(), used.width());
        const auto isDrawn = [](QRgb pixel) { return pixel != 0; };
        const auto left = static_cast<int>(std::ranges::find_if(row, isDrawn) - row.begin());
        if (left < used.width()) {
            const auto right = static_cast<int>(row.rend() - std::find_if(row.rbegin(), row.rend(), isDrawn));
            drawn |= QRect(used.left() + left, y, right - left, 1);
        }
    }
    return drawn;
}

/// The part of the pixels that is drawn on, with its margin, and the area that it stands for. Null when the drawing
/// already begins at the margin.
QRect croppedPart(const QImage& pixels, const QRect& used, QRectF& area, double scale)
{
    const QRect drawn = drawnPart(pixels, used);
    if (drawn.x() <= MARGIN && drawn.y() <= MARGIN)
        return {};
    const QRect kept = drawn.adjusted(-MARGIN, -MARGIN, MARGIN, MARGIN);
    area = {area.topLeft() + QPointF(kept.topLeft()) / scale, QSizeF(drawn.size()) / scale};
    return kept;
}

/// A copy of a part of the pixels, transparent where it reaches beyond those in use.
QImage copyWithin(const QImage& pixels, const QRect& used, const QRect& part)
{
    QImage copy = pixels.copy(part);
    const QRect beyond = used.translated(-part.topLeft());
    for (int y = 0; y < copy.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(copy.scanLine(y));
        for (int x = 0; x < copy.width(); ++x) {
            if (!beyond.contains(x, y))
                row[x] = 0;
        }
    }
    return copy;
}

} // namespace

AssetImage::~AssetImage()
{
    disuseTexture();
}

void AssetImage::reset()
{
    _dirty = true;
    disuseTexture();
    if (_picture)
        std::exchange(_picture, nullptr)->removeFromParent();
}

void AssetImage::redraw(const Artwork& artwork, double scale)
{
    VectorClip& clip = *artwork.clip;
    const double filters = filterPixels(_asset);
    const double pad = scale > 0 ? filters / scale * FILTER_ROOM : 0;
    const double room = shell().getMaxSize() - 2 * MARGIN;

    QRectF area = measure(clip, 1, pad);

    const QRectF drawn = scaleToFit(clip, cappedScale(scale, area.size()), pad, room);
    if (artwork.beforeDrawing)
        artwork.beforeDrawing(drawn);
    // Each drawing gets a bitmap of just the pixels that it covers, which then becomes the texture as it is: clearing
    // and copying a part of a larger shared bitmap costs as much again as many a drawing.
    const QRect used({0, 0}, pixelSize(drawn.size(), room));
    QImage pixels(used.size(), QImage::Format_ARGB32_Premultiplied);
    drawInParent(artwork.clip, pixels, QPointF(MARGIN, MARGIN) - drawn.topLeft());
    const QRect kept = artwork.cropped ? croppedPart(pixels, used, area, clip.scaleX()) : QRect();
    if (!kept.isNull())
        pixels = copyWithin(pixels, used, kept);

    const auto format = filters > 0 || artwork.fullColor ? Texture::Format::FullColor : Texture::Format::Packed16;
    show(TextureManager::getInstance().adoptBitmap(_asset.getUniqueName(), std::move(pixels),
                                                   TextureManager::FLAG_VOLATILE, format),
         area, artwork.solid);
    _dirty = false;
}

void AssetImage::show(TexturePtr texture, const QRectF& area, bool solid)
{
    if (!_picture)
        _picture = _asset.addNew<Image>();
    _picture->setTexture(std::move(texture));
    _picture->setSize(std::ceil(area.width()), std::ceil(area.height()));
    _picture->setPivot(-area.topLeft());
    _picture->setHitsByPixel(!solid);
    _picture->setVisible(true);
}

void AssetImage::setVisible(bool visible)
{
    if (_picture)
        _picture->setVisible(visible);
}

QPointF AssetImage::getPivot() const
{
    return _picture ? _picture->pivot() : QPointF();
}

TexturePtr AssetImage::getTexture() const
{
    return _picture ? _picture->texture() : nullptr;
}

void AssetImage::disuseTexture() const
{
    if (_picture)
        TextureManager::getInstance().disuseTexture(_picture->texture());
}

} // namespace korvel
