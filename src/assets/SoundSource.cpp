/*
 * Holds two switches from the platform data and records the microphone into memory.
 * `startRecording` fetches the microphone on first use, empties the samples and starts it;
 * `append` then collects the blocks until the limit is reached.
 */
#include "assets/SoundSource.h"

#include "core/Debug.h"
#include "lang/L.h"
#include "runtime/device/Microphone.h"
#include "ui/Popup.h"

namespace korvel {

namespace {

constexpr int SILENCE_LEVEL = 0;
constexpr int DELAY_LENGTH = 3000;
constexpr int GAIN = 100;
// 22050 samples a second for 60 seconds make 1,323,000.
constexpr std::size_t MAX_SAMPLES = std::size_t{SoundSource::SAMPLE_RATE} * SoundSource::MAX_SECONDS;

bool allowed = false;
bool implemented = false;

} // namespace

void SoundSource::init(const Value& loadedData)
{
    allowed = loadedData["sua"].toBool();
    implemented = loadedData["app_s"].toBool();
}

void SoundSource::restart()
{
    allowed = implemented = false;
}

bool SoundSource::isAllowed()
{
    return allowed;
}

bool SoundSource::isImplemented()
{
    return implemented;
}

void SoundSource::startRecording()
{
    if (!_microphone && !takeMicrophone()) {
        Popup::show({.text = L::text("err-mic-access")});
        return;
    }
    _samples.clear();
    _microphone->start({SAMPLE_RATE, GAIN, SILENCE_LEVEL, DELAY_LENGTH});
}

bool SoundSource::takeMicrophone()
{
    // Kept once found, so the signals are connected a single time. If there is none, the pointer
    // stays null and the next recording asks again.
    _microphone = Microphone::getDefault();
    if (!_microphone)
        return false;
    _microphone->sampled.connect(this, [this](const std::vector<float>& block) { append(block); });
    _microphone->statusChanged.connect(this, [](const QString& code) { Debug::echo("mic status: " + code); });
    return true;
}

void SoundSource::append(std::span<const float> block)
{
    // The size never exceeds the maximum, so the subtraction cannot wrap. A block that arrives
    // after the limit is cut to nothing.
    block = block.first(std::min(block.size(), MAX_SAMPLES - _samples.size()));
    _samples.insert(_samples.end(), block.begin(), block.end());
    if (_samples.size() == MAX_SAMPLES)
        _microphone->stop();
}

} // namespace korvel
