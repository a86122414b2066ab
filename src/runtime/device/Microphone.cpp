/*
 * Captures sound through Qt and hands it on as blocks of float samples. start() opens a source
 * whose signals lead to reportStatus() and readBlock(), and the latter sends a block on only if
 * the silence gate lets it through. getDefault() prefers an installed microphone to the system's.
 */
#include "runtime/device/Microphone.h"

#include "runtime/device/Clock.h"

#include <QAudioDevice>
#include <QAudioSource>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <optional>

namespace korvel {

namespace {

// Scales gain and silence level to Qt's 0 to 1 range: a gain of 50 becomes a volume of 0.5.
constexpr double FULL_LEVEL = 100;

class SystemMicrophone : public Microphone {
public:
    // Deleted at once, since the source belongs to the application and its handlers capture
    // `this`.
    ~SystemMicrophone() override { delete _source.data(); }

    void start(const Format& format) override
    {
        stop();
        _format = format;
        // The silence time-out counts from the start until the first sound is heard.
        _lastSound = Clock::now();
        _source = new QAudioSource(audioFormat(), QCoreApplication::instance());
        _source->setVolume(format.gain / FULL_LEVEL);
        QObject::connect(_source, &QAudioSource::stateChanged, _source, [this] { reportStatus(); });
        if (QIODevice* input = _source->start())
            QObject::connect(input, &QIODevice::readyRead, _source, [this, input] { readBlock(*input); });
    }

    void stop() override
    {
        // A listener may stop the capture from inside one of the source's own signals.
        if (const QPointer<QAudioSource> source = std::exchange(_source, nullptr)) {
            // Disconnected before it is suspended, so that the change of state is not reported to
            // listeners.
            source->disconnect(source);
            source->suspend();
            source->deleteLater();
        }
    }

private:
    QAudioFormat audioFormat() const
    {
        QAudioFormat format;
        format.setSampleRate(_format.sampleRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Float);
        return format;
    }

    void reportStatus()
    {
        if (_source->error() != QAudio::NoError)
            statusChanged.dispatch("error");
        else
            statusChanged.dispatch(_source->state() == QAudio::ActiveState ? "active" : "idle");
    }

    void readBlock(QIODevice& input)
    {
        const QByteArray bytes = input.readAll();
        std::vector<float> block(static_cast<size_t>(bytes.size()) / sizeof(float));
        std::copy_n(bytes.constData(), block.size() * sizeof(float), reinterpret_cast<char*>(block.data()));
        if (_source && !block.empty() && passesSilenceGate(block))
            sampled.dispatch(block);
    }

    // With level 20, a sample of 0.25 counts as 25 and is sound. With a time-out of 2000, blocks
    // without sound still pass for 2000 ms after the last sound, then are held back until a sample
    // reaches the level again. At level 0 even a zero sample is sound.
    bool passesSilenceGate(const std::vector<float>& block)
    {
        const auto isSound = [this](float sample) { return std::abs(sample) * FULL_LEVEL >= _format.silenceLevel; };
        if (std::ranges::none_of(block, isSound))
            return Clock::now() - _lastSound <= _format.silenceTimeoutMs;
        _lastSound = Clock::now();
        return true;
    }

    QPointer<QAudioSource> _source;
    Format _format;
    qint64 _lastSound = 0;
};

// The outer optional tells "nothing installed" from an installed null, which getDefault() returns
// as it is instead of turning to the system.
std::optional<std::shared_ptr<Microphone>>& installedMicrophone()
{
    static std::optional<std::shared_ptr<Microphone>> microphone;
    return microphone;
}

} // namespace

std::shared_ptr<Microphone> Microphone::getDefault()
{
    if (installedMicrophone())
        return *installedMicrophone();
    return QMediaDevices::defaultAudioInput().isNull() ? nullptr : std::make_shared<SystemMicrophone>();
}

void Microphone::install(std::shared_ptr<Microphone> microphone)
{
    installedMicrophone() = std::move(microphone);
}

} // namespace korvel
