/*
 * Draws the object into a texture with room to spare on each side, runs the glow filter over a
 * copy of the pixels and returns them as a face of one patch.
 */
#include "runtime/display/Halo.h"

#include "runtime/display/RenderTexture.h"
#include "runtime/vector/ImageFilters.h"

namespace korvel {
namespace {

constexpr int BLUR_PASSES = 2;
// A blurred edge is only half opaque, which would hardly mark anything.
constexpr double STRENGTH = 3;

} // namespace

Face makeHalo(const DisplayObject& object, const Glow& glow)
{
    const double boxSize = glow.blur + 1;
    const GlowFilter filter{.color = glow.color.rgb() & RGB_MASK,
                            .blur = {boxSize, boxSize, BLUR_PASSES},
                            .strength = STRENGTH,
                            .knockout = true};
    // The filter's reach is in pixels and the area in units. A reach of 5 at resolution 2 gives (5
    // + 1) / 2 = 3 units on each side.
    const double margin = (ImageFilters::reach(filter) + 1) / glow.resolution;
    const QRectF area = object.boundsIn(object).adjusted(-margin, -margin, margin, margin);
    const QTransform toPixels =
        QTransform::fromTranslate(-area.x(), -area.y()) * QTransform::fromScale(glow.resolution, glow.resolution);
    const TexturePtr look = renderTexture(object, area.size() * glow.resolution, toPixels);
    if (!look)
        return {};

    QImage shape = look->image();
    ImageFilters::apply(shape, filter);
    const QRectF pixels = shape.rect();
    // The target is mapped back from the image's real size, so the pixels keep their scale and
    // place.
    return {.texture = Texture::fromImage(shape), .patches = {{toPixels.inverted().mapRect(pixels), pixels}}};
}

} // namespace korvel
