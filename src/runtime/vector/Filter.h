#pragma once

#include <QPointF>
#include <QRgb>

#include <array>
#include <variant>

namespace korvel {

/// A box blur. The sizes are the box's width and height in pixels of the image that is drawn into, whatever the
/// scale of the art; a size of 1 or less leaves that direction sharp.
struct BlurFilter {
    double blurX = 0;
    double blurY = 0;
    /// How often the box is applied, three times at most, which comes close to a Gaussian blur.
    int quality = 1;

    bool operator==(const BlurFilter&) const = default;
};

/// A blurred, flat-coloured copy of the art's silhouette, shown behind the art or, when `inner`, inside its edges.
struct GlowFilter {
    /// 0xRRGGBB.
    QRgb color = 0xFFFFFF;
    double alpha = 1;
    BlurFilter blur{};
    /// Multiplies the blurred silhouette's opacity: the higher, the harder the glow's edge.
    double strength = 1;
    bool inner = false;
    /// Only the glow is shown, not the art.
    bool knockout = false;
    /// In pixels; a glow with an offset is a drop shadow.
    QPointF offset{};

    bool operator==(const GlowFilter&) const = default;
};

/// Mixes the channels. It acts before the colour transform of the node that carries it.
struct ColorMatrixFilter {
    /// One row for each of red, green, blue and alpha: the weights of those four, then an offset in 0..255 units.
    std::array<double, 20> matrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    /// Saturation, brightness and contrast run from -100 to 100 (0 changes nothing); the hue turns by degrees.
    static ColorMatrixFilter adjusting(double saturation, double brightness = 0, double contrast = 0, double hue = 0);

    /// Takes and gives a colour that is not premultiplied.
    QRgb map(QRgb color) const;

    bool operator==(const ColorMatrixFilter&) const = default;
};

using Filter = std::variant<BlurFilter, GlowFilter, ColorMatrixFilter>;

/// In the order of `Filter`'s alternatives.
enum class FilterKind { BLUR, GLOW, COLOR_MATRIX };

inline FilterKind kindOf(const Filter& filter)
{
    return static_cast<FilterKind>(filter.index());
}

} // namespace korvel
