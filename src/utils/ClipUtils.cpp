#include "utils/ClipUtils.h"

#include "runtime/vector/Rasteriser.h"

#include <algorithm>
#include <cmath>

namespace korvel::Utils {

namespace {

constexpr int HIT_AREA_SIZE = 300;
constexpr int BLUR_QUALITY = 3;

/// The pixel of the hit area that a distance from its corner falls on, cut towards zero.
std::optional<int> hitPixel(double distance)
{
    return distance > -1 && distance < HIT_AREA_SIZE ? std::optional(static_cast<int>(distance)) : std::nullopt;
}

} // namespace

QPointF getPosition(const VectorNode& clip, const VectorNode& reference, double offsetX, double offsetY)
{
    const QPointF offset(std::isnan(offsetX) ? 0 : offsetX, std::isnan(offsetY) ? 0 : offsetY);
    const QPointF point = clip.position() + offset;
    return clip.parent() ? clip.parent()->mapTo(&reference, point) : reference.globalToLocal(point);
}

QPointF getLocation(const VectorNode& clip, const VectorNode& reference)
{
    return clip.mapTo(&reference);
}

void matchPosition(VectorNode& clip, const VectorNode& reference)
{
    if (clip.parent())
        clip.setPosition(getPosition(reference, *clip.parent()));
}

void matchPosition(VectorNode& clip, QPointF globalPoint)
{
    if (clip.parent())
        clip.setPosition(clip.parent()->globalToLocal(globalPoint));
}

void rearrange(VectorNode& clip)
{
    if (clip.parent())
        clip.parent()->addChild(clip.shared_from_this());
}

void mergeMCs(VectorClip& clip, VectorClip& other)
{
    // Each child leaves the other clip as it is added, so the walk goes over a list of its own.
    const std::vector<std::shared_ptr<VectorNode>> moving(other.children().begin(), other.children().end());
    for (const auto& child : moving)
        clip.addChild(child);
}

bool pointInside(QPointF point, const VectorNode& clip)
{
    const QPointF corner = clip.bounds().topLeft();
    const auto x = hitPixel(point.x() - corner.x());
    const auto y = hitPixel(point.y() - corner.y());
    if (!x || !y)
        return false;
    // Only one pixel is painted, but in an image of the full size: Qt smooths a hairline differently when an image's
    // edge cuts it.
    static QImage scratch(HIT_AREA_SIZE, HIT_AREA_SIZE, QImage::Format_ARGB32_Premultiplied);
    scratch.setPixel(*x, *y, 0);
    Rasteriser::draw(clip, scratch, QTransform::fromTranslate(-corner.x(), -corner.y()), {*x, *y, 1, 1});
    return qAlpha(scratch.pixel(*x, *y)) == 255;
}

void blur(VectorNode& clip, double size)
{
    if (size > 1)
        replaceFilter(clip, BlurFilter{size, size, BLUR_QUALITY});
    else
        removeFilter(clip, FilterKind::BLUR);
}

void replaceFilter(VectorNode& clip, const Filter& filter)
{
    std::vector<Filter> filters = clip.filters();
    const auto sameKind = [&](const Filter& other) { return kindOf(other) == kindOf(filter); };
    if (std::ranges::any_of(filters, sameKind))
        std::ranges::replace_if(filters, sameKind, filter);
    else
        filters.push_back(filter);
    clip.setFilters(std::move(filters));
}

void removeFilter(VectorNode& clip, FilterKind kind)
{
    std::vector<Filter> filters = clip.filters();
    const auto found = std::ranges::find(filters, kind, kindOf);
    if (found == filters.end())
        return;
    filters.erase(found);
    clip.setFilters(std::move(filters));
}

} // namespace korvel::Utils
