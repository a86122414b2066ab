#pragma once

#include <QColor>

namespace korvel {

/// A number rounded and limited to a colour channel's 0..255; 0 when it is not a number.
inline int toChannel(double value)
{
    return value > 0 ? qRound(std::min(value, 255.0)) : 0;
}

/// The colour 0xRRGGBB with an opacity from 0 to 1.
inline QColor colorWithAlpha(QRgb color, double alpha = 1)
{
    return {qRed(color), qGreen(color), qBlue(color), toChannel(alpha * 255)};
}

} // namespace korvel
