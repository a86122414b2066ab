/*
 * Decodes a counted list of filters, each led by a type byte, from the stream's current position.
 * Filters without a counterpart here are skipped by their exact size, so that the next type byte
 * is found. On a failed stream the list may be incomplete, so callers must check `failed()`.
 */
#include "runtime/vector/movie/FilterReader.h"

#include <cmath>

namespace korvel {

namespace {

// The values are the type bytes in the file, so the order must stay.
enum FilterType { DROP_SHADOW, BLUR, GLOW, BEVEL, GRADIENT_GLOW, CONVOLUTION, COLOR_MATRIX, GRADIENT_BEVEL };

constexpr qsizetype BEVEL_SIZE = 27;
constexpr qsizetype GRADIENT_STOP_SIZE = 5;
constexpr qsizetype GRADIENT_OPTIONS_SIZE = 19;
constexpr qsizetype CONVOLUTION_OPTIONS_SIZE = 13;

BlurFilter readBlur(MovieStream& tag)
{
    // Braces evaluate from left to right, so the reads follow the order of the file.
    return {.blurX = tag.fixed16(), .blurY = tag.fixed16(), .quality = tag.u8() >> 3};
}

GlowFilter readGlow(MovieStream& tag, bool withOffset)
{
    const QColor color = tag.color(true);
    GlowFilter glow{.color = color.rgb() & RGB_MASK, .alpha = color.alphaF(), .blur{tag.fixed16(), tag.fixed16()}};
    if (withOffset) {
        const double angle = tag.fixed16();
        glow.offset = QPointF(std::cos(angle), std::sin(angle)) * tag.fixed16();
    }
    glow.strength = tag.fixed8();
    glow.inner = tag.flag();
    const bool knockout = tag.flag();
    const bool showsArt = tag.flag();
    // Only a drop shadow heeds the last flag: with the art not shown, it is treated as a knockout.
    glow.knockout = knockout || (withOffset && !showsArt);
    glow.blur.quality = static_cast<int>(tag.bits(5));
    return glow;
}

ColorMatrixFilter readColorMatrix(MovieStream& tag)
{
    ColorMatrixFilter filter;
    for (double& weight : filter.matrix)
        weight = tag.float32();
    return filter;
}

void skipConvolution(MovieStream& tag)
{
    // Read in a statement of its own, since C++ does not fix the order of two reads within one
    // product.
    const qsizetype columns = tag.u8();
    tag.bytes(columns * tag.u8() * qsizetype{sizeof(float)} + CONVOLUTION_OPTIONS_SIZE);
}

} // namespace

std::vector<Filter> readFilters(MovieStream& tag)
{
    std::vector<Filter> filters;
    for (int left = tag.u8(); left > 0 && !tag.failed(); --left) {
        switch (tag.u8()) {
        case DROP_SHADOW: filters.emplace_back(readGlow(tag, true)); break;
        case BLUR: filters.emplace_back(readBlur(tag)); break;
        case GLOW: filters.emplace_back(readGlow(tag, false)); break;
        case COLOR_MATRIX: filters.emplace_back(readColorMatrix(tag)); break;
        case BEVEL: tag.bytes(BEVEL_SIZE); break;
        case GRADIENT_GLOW:
        // The stop count comes first: two stops mean 2 * 5 + 19 = 29 more bytes.
        case GRADIENT_BEVEL: tag.bytes(tag.u8() * GRADIENT_STOP_SIZE + GRADIENT_OPTIONS_SIZE); break;
        case CONVOLUTION: skipConvolution(tag); break;
        // The length of an unknown filter cannot be told, so nothing after it could be read
        // correctly.
        default: tag.fail();
        }
    }
    return filters;
}

} // namespace korvel
