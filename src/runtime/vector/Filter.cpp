#include "runtime/vector/Filter.h"

#include "runtime/vector/Channel.h"

#include <QtMath>

namespace korvel {

namespace {

constexpr int ROW_LENGTH = 5;
constexpr int OFFSET_COLUMN = 4;
constexpr double MID_GREY = 127.5;
constexpr double LUMINANCE[3] = {0.213, 0.715, 0.072};
/// Turns a colour's distance from grey by a quarter of the colour wheel, keeping its luminance.
constexpr double QUARTER_TURN[3][3] = {{-0.213, -0.715, 0.928}, {0.143, 0.140, -0.283}, {-0.787, 0.715, 0.072}};

double factorOf(double percent)
{
    return 1 + std::clamp(percent, -100.0, 100.0) / 100;
}

} // namespace

ColorMatrixFilter ColorMatrixFilter::adjusting(double saturation, double brightness, double contrast, double hue)
{
    const double kept = factorOf(saturation) * std::cos(qDegreesToRadians(hue));
    const double turned = factorOf(saturation) * std::sin(qDegreesToRadians(hue));
    const double gain = factorOf(contrast);

    ColorMatrixFilter filter;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const double chroma = (row == column ? 1 : 0) - LUMINANCE[column];
            filter.matrix[row * ROW_LENGTH + column] =
                gain * (LUMINANCE[column] + kept * chroma + turned * QUARTER_TURN[row][column]);
        }
        filter.matrix[row * ROW_LENGTH + OFFSET_COLUMN] = MID_GREY * (1 - gain) + brightness;
    }
    return filter;
}

QRgb ColorMatrixFilter::map(QRgb color) const
{
    const auto mapped = [&](int row) {
        const double* weights = &matrix[row * ROW_LENGTH];
        return toChannel(weights[0] * qRed(color) + weights[1] * qGreen(color) + weights[2] * qBlue(color) +
                         weights[3] * qAlpha(color) + weights[OFFSET_COLUMN]);
    };
    return qRgba(mapped(0), mapped(1), mapped(2), mapped(3));
}

} // namespace korvel
