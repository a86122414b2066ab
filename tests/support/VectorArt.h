/*
 * Builds small vector clips, draws them into images and compares the colours and points that
 * result. The helpers chain: boxClip() makes a node, rasterised() draws it over a transparent
 * image, and the matchers allow for rounding.
 */
#pragma once

#include "runtime/vector/Rasteriser.h"
#include "runtime/vector/VectorClip.h"

#include <gmock/gmock.h>

namespace korvel {

/// A clip that shows one rectangle of the colour 0xRRGGBB, added to the parent if there is one.
inline ClipPtr boxClip(const QRectF& rect, QRgb color = 0, const ClipPtr& parent = nullptr)
{
    auto clip = std::make_shared<VectorClip>();
    clip->graphics().beginFill(color);
    clip->graphics().drawRect(rect);
    clip->graphics().endFill();
    if (parent)
        parent->addChild(clip);
    return clip;
}

inline QImage transparentImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it has to be cleared before anything is blended
    // onto it.
    image.fill(Qt::transparent);
    return image;
}

inline QImage rasterised(const VectorNode& node, QSize size = {100, 100}, const QTransform& transform = {})
{
    QImage image = transparentImage(size);
    Rasteriser::draw(node, image, transform);
    return image;
}

/// Matches a `QColor` within rounding errors of 0xAARRGGBB.
MATCHER_P(IsColor, argb, "is about " + QString::number(argb, 16).toStdString())
{
    const QRgb actual = arg.rgba();
    *result_listener << "which is " << std::hex << actual;
    const auto channelsAgree = [&](int shift) {
        // Each channel may be off by 3: 0x80 matches 0x83 but not 0x84.
        return std::abs(uchar(actual >> shift) - uchar(static_cast<QRgb>(argb) >> shift)) <= 3;
    };
    return std::ranges::all_of(std::array{0, 8, 16, 24}, channelsAgree);
}

MATCHER_P2(IsAt, x, y, "")
{
    *result_listener << "which is (" << arg.x() << ", " << arg.y() << ")";
    // A NaN coordinate fails, because comparisons with NaN are false.
    return std::abs(arg.x() - x) < 0.01 && std::abs(arg.y() - y) < 0.01;
}

} // namespace korvel
