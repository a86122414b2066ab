/*
 * Rounds, clamps, wraps and averages numbers, settling zero, infinite and not-a-number input
 * before or within the arithmetic.
 */
#include "utils/Utils.h"

#include <bit>
#include <cmath>

namespace korvel::Utils {

quint32 roundUpToPowerOfTwo(quint32 n)
{
    // bit_ceil would make 1 of 0. Above 2^31 the next power is 2^32, which 64 bits can hold and
    // the cast turns into 0.
    return n == 0 ? 0 : static_cast<quint32>(std::bit_ceil(quint64{n}));
}

double limit(double value, double min, double max)
{
    return std::isnan(value) ? value : std::max(min, std::min(max, value));
}

double wrap(double value, double range)
{
    if (std::isnan(value))
        return value;
    if (std::isinf(value) || !(range > 0))
        return 0;
    // fmod keeps the sign of the value: -30 stays -30 here, and adding a range of 360 makes it
    // 330.
    const double rest = std::fmod(value, range);
    // A tiny negative rest plus the range rounds to the range itself.
    return rest > 0 ? rest : std::fmod(rest + range, range);
}

double normalizeAngle(double angle)
{
    if (std::isinf(angle))
        return 0;
    const double nearest = std::remainder(angle, 360);
    // The remainder can be either end of the half turn: 180 stays 180, while 540 gives -180. Both
    // must come out as -180.
    return nearest == 180 ? -180 : nearest;
}

double normalize(double min, double max, int n)
{
    double sum = 0;
    // Averaging several draws makes results near the middle likelier than those near the ends; n
    // has to be at least 1.
    for (int draw = 0; draw < n; ++draw)
        sum += min + Random::next() * (max - min);
    return sum / n;
}

} // namespace korvel::Utils
