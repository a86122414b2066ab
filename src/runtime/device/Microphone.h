#pragma once

#include "runtime/base/Signal.h"

#include <QString>

#include <memory>
#include <vector>

namespace korvel {

/// A source of mono sound samples.
class Microphone {
public:
    struct Format {
        int sampleRate = 22050;
        /// 0 to 100.
        int gain = 100;
        /// 0 to 100. Blocks stop coming once the sound has stayed below this level for the time-out; 0 never stops
        /// them.
        int silenceLevel = 0;
        int silenceTimeoutMs = 0;
    };

    virtual ~Microphone() = default;

    /// The installed microphone, else the system's default one; null when the device has none.
    static std::shared_ptr<Microphone> getDefault();
    /// Null stands for a device without a microphone.
    static void install(std::shared_ptr<Microphone> microphone);

    /// Starts the capture anew.
    virtual void start(const Format& format) = 0;
    virtual void stop() = 0;

    /// One block of samples in [-1, 1].
    Signal<std::vector<float>> sampled;
    /// A short code such as "active" or "error".
    Signal<QString> statusChanged;
};

} // namespace korvel
