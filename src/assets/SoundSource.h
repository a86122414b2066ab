#pragma once

#include "core/Singleton.h"
#include "runtime/base/Lifetime.h"
#include "runtime/data/Value.h"

#include <span>
#include <vector>

namespace korvel {

class Microphone;

/// The switches of the sound feature of speech bubbles, and a capture of the microphone into memory.
class SoundSource : public Singleton<SoundSource>, public Lifetime {
public:
    static constexpr int SAMPLE_RATE = 22050;
    /// A capture ends by itself at this length.
    static constexpr int MAX_SECONDS = 60;

    /// Takes the platform data.
    static void init(const Value& loadedData);
    static void restart();
    static bool isAllowed();
    static bool isImplemented();

    /// Starts over with no samples. Without a microphone the user gets an alert.
    void startRecording();
    const std::vector<float>& samples() const { return _samples; }

private:
    friend class Singleton<SoundSource>;

    SoundSource() = default;
    bool takeMicrophone();
    void append(std::span<const float> block);

    std::shared_ptr<Microphone> _microphone;
    std::vector<float> _samples;
};

} // namespace korvel
