/*
 * Blurs images and adds glows in place. A blur is a box average run down the columns once per
 * pass, and rows are handled by turning the image a quarter and back. A glow blurs the picture's
 * opacity with the same code, maps the result to colours through a table and composes it with the
 * picture. The reach functions use the same box, pass and offset limits as the filters, so margins
 * and results must change together.
 */
#include "runtime/vector/ImageFilters.h"

#include "runtime/vector/Channel.h"

#include <QPainter>

#include <cmath>
#include <vector>

namespace korvel::ImageFilters {

namespace {

// Keeps the column sums within 16 bits: at most 255 whole rows of 255 make 65025.
constexpr double MAX_BOX_SIZE = 255;
constexpr int MAX_PASSES = 3;
constexpr int WEIGHT_BITS = 22;

/// A box of any width: whole pixels around the centre, and a fraction of one more on each side.
struct Box {
    // NaN and sizes up to 1 become 1, which means no blur.
    explicit Box(double requested) : size(requested > 1 ? std::min(requested, MAX_BOX_SIZE) : 1) {}

    bool blurs() const { return size > 1; }
    // Size 4 has radius 1 and reach 2: three whole pixels and half of one on each side.
    int radius() const { return static_cast<int>((size - 1) / 2); }
    int reach() const { return static_cast<int>(std::ceil((size - 1) / 2)); }
    // Fixed point, rounded down so that the weights of a box never add up to more than one and no
    // byte overflows. Size 4 gives 1048576 per whole pixel and 524288 per edge pixel, together 1
    // << 22.
    quint32 weight() const { return static_cast<quint32>((1 << WEIGHT_BITS) / size); }
    quint32 edgeWeight() const { return static_cast<quint32>(((size - 1) / 2 - radius()) * weight()); }

    double size;
};

int passesOf(const BlurFilter& blur)
{
    return std::clamp(blur.quality, 0, MAX_PASSES);
}

// Whole rows are summed at a time, byte by byte, which the compiler turns into vector instructions.
void boxColumns(const QImage& source, QImage& target, const Box& box)
{
    const qsizetype length = qsizetype{source.width()} * source.depth() / 8;
    const std::vector<uchar> transparent(length);
    // Rows outside the image read as zeros, so the window may hang over either end.
    const auto row = [&](int y) {
        return y >= 0 && y < source.height() ? source.constScanLine(y) : transparent.data();
    };
    const int radius = box.radius();
    const quint32 weight = box.weight();
    const quint32 edgeWeight = box.edgeWeight();

    std::vector<quint16> window(length);
    quint16* __restrict sums = window.data();
    // The window around row 0; the rows above it are transparent and add nothing.
    for (int y = 0; y <= radius; ++y)
        std::transform(sums, sums + length, row(y), sums, std::plus<quint16>());

    for (int y = 0; y < source.height(); ++y) {
        const uchar* above = row(y - radius - 1);
        const uchar* leaving = row(y - radius);
        // Weighted as the lower edge for this row, then added whole to the sums for the next one.
        const uchar* below = row(y + radius + 1);
        uchar* __restrict result = target.scanLine(y);
        for (qsizetype i = 0; i < length; ++i) {
            const quint32 weighted = sums[i] * weight + (above[i] + below[i]) * edgeWeight;
            // Adding half a unit before the shift rounds to the nearest value.
            result[i] = static_cast<uchar>((weighted + (1 << (WEIGHT_BITS - 1))) >> WEIGHT_BITS);
            sums[i] = static_cast<quint16>(sums[i] + below[i] - leaving[i]);
        }
    }
}

void blurColumns(QImage& image, const Box& box, int passes)
{
    QImage spare(image.size(), image.format());
    for (int pass = 0; pass < passes; ++pass) {
        // Source and target must differ, because rows already passed are read again as they leave
        // the window.
        boxColumns(image, spare, box);
        image.swap(spare);
    }
}

void blurChannels(QImage& image, const BlurFilter& blur)
{
    if (const Box box(blur.blurY); box.blurs())
        blurColumns(image, box, passesOf(blur));
    if (const Box box(blur.blurX); box.blurs()) {
        QImage turned = image.transformed(QTransform().rotate(90));
        blurColumns(turned, box, passesOf(blur));
        image = turned.transformed(QTransform().rotate(-90));
    }
}

QPoint pixelOffset(const GlowFilter& glow)
{
    // Limited before rounding, so that a huge offset can't overflow the integer.
    const auto limited = [](double distance) { return qRound(qBound(-MAX_BOX_SIZE, distance, MAX_BOX_SIZE)); };
    return {limited(glow.offset.x()), limited(glow.offset.y())};
}

/// The glow's pixel for each opacity of the blurred silhouette.
std::array<QRgb, 256> glowColors(const GlowFilter& glow)
{
    std::array<QRgb, 256> colors{};
    for (int opacity = 0; opacity < 256; ++opacity) {
        // An inner glow is strongest where the silhouette is clear: opacity 55 counts as 200
        // before the strength is applied.
        const int intensity = toChannel((glow.inner ? 255 - opacity : opacity) * glow.strength);
        colors[opacity] = qPremultiply(colorWithAlpha(glow.color, glow.alpha * intensity / 255).rgba());
    }
    return colors;
}

QImage glowOf(const QImage& image, const GlowFilter& glow)
{
    QImage silhouette = image.convertToFormat(QImage::Format_Alpha8);
    // Copying from a rectangle moved the other way shifts the content: with offset (5, 0), column
    // 0 lands in column 5 and the gap is transparent.
    if (const QPoint offset = pixelOffset(glow); !offset.isNull())
        silhouette = silhouette.copy(silhouette.rect().translated(-offset));
    blurChannels(silhouette, glow.blur);

    const auto colors = glowColors(glow);
    QImage result(image.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < result.height(); ++y) {
        const uchar* opacities = silhouette.constScanLine(y);
        std::transform(opacities, opacities + result.width(), reinterpret_cast<QRgb*>(result.scanLine(y)),
                       [&](uchar opacity) { return colors[opacity]; });
    }
    return result;
}

QPainter::CompositionMode compositionOf(const GlowFilter& glow)
{
    // The glow is the source and the picture the destination. Knockout keeps only the glow, inside
    // or outside the picture's shape.
    if (glow.inner)
        return glow.knockout ? QPainter::CompositionMode_SourceIn : QPainter::CompositionMode_SourceAtop;
    return glow.knockout ? QPainter::CompositionMode_SourceOut : QPainter::CompositionMode_DestinationOver;
}

} // namespace

void apply(QImage& image, const BlurFilter& blur)
{
    if (image.isNull())
        return;
    // With premultiplied colours, clear pixels add no colour of their own to the average.
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    blurChannels(image, blur);
}

void apply(QImage& image, const GlowFilter& glow)
{
    if (image.isNull())
        return;
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    const QImage light = glowOf(image, glow);
    QPainter painter(&image);
    painter.setCompositionMode(compositionOf(glow));
    painter.drawImage(0, 0, light);
}

int reach(const BlurFilter& blur)
{
    // Each pass spreads the picture again: sizes 4 and 10 reach 2 and 5, so two passes need 10.
    return std::max(Box(blur.blurX).reach(), Box(blur.blurY).reach()) * passesOf(blur);
}

int reach(const GlowFilter& glow)
{
    const QPoint offset = pixelOffset(glow);
    return reach(glow.blur) + std::max(std::abs(offset.x()), std::abs(offset.y()));
}

} // namespace korvel::ImageFilters
