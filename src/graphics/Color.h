#pragma once

#include <optional>

namespace korvel {

/// A colour with components from 0 to 255.
struct Color {
    int r = 0;
    int g = 0;
    int b = 0;
    /// When set, art painted in the colour takes this opacity (0 to 255) in place of its own.
    std::optional<double> a{};

    Color withAlpha(double alpha) const { return {r, g, b, alpha}; }

    bool operator==(const Color&) const = default;
};

/// Hue, saturation and lightness, each from 0 to 1. The hues 0 and 1 are the same.
struct Hsl {
    double h = 0;
    double s = 0;
    double l = 0;

    bool operator==(const Hsl&) const = default;
};

} // namespace korvel
