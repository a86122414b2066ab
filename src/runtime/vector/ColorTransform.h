#pragma once

#include <QRgb>

#include <array>

namespace korvel {

/// Recolours vector art: each channel becomes channel x multiplier + offset, limited to 0..255.
struct ColorTransform {
    enum Channel { RED, GREEN, BLUE, ALPHA };

    std::array<double, 4> multipliers{1, 1, 1, 1};
    std::array<double, 4> offsets{0, 0, 0, 0};

    /// Takes and gives a colour that is not premultiplied.
    QRgb map(QRgb color) const;

    bool operator==(const ColorTransform&) const = default;
};

} // namespace korvel
