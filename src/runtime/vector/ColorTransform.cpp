#include "runtime/vector/ColorTransform.h"

#include "runtime/vector/Channel.h"

namespace korvel {

QRgb ColorTransform::map(QRgb color) const
{
    const auto mapped = [this](Channel channel, int value) {
        return toChannel(value * multipliers[channel] + offsets[channel]);
    };
    return qRgba(mapped(RED, qRed(color)), mapped(GREEN, qGreen(color)), mapped(BLUE, qBlue(color)),
                 mapped(ALPHA, qAlpha(color)));
}

} // namespace korvel
