#pragma once

#include <QtGlobal>

namespace korvel {

/// The Park-Miller minimal standard generator: the same seed gives the same numbers on every device.
class ParkMiller {
public:
    explicit constexpr ParkMiller(quint32 seed = 1) : _state(seed % MODULUS == 0 ? 1 : seed % MODULUS) {}

    /// In [1, 2^31 - 2].
    constexpr quint32 nextInt()
    {
        _state = static_cast<quint32>(_state * MULTIPLIER % MODULUS);
        return _state;
    }

    /// In (0, 1).
    constexpr double nextDouble() { return static_cast<double>(nextInt()) / MODULUS; }

private:
    static constexpr quint32 MODULUS = 2147483647;
    static constexpr quint64 MULTIPLIER = 16807;

    quint32 _state;
};

} // namespace korvel
