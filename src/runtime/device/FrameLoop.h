#pragma once

#include "runtime/device/Timer.h"

#include <functional>
#include <map>
#include <memory>

namespace korvel {

/// The beat behind FrameCallback. It rests while nobody listens.
class FrameLoop {
public:
    static FrameLoop& instance();

    /// No id is 0.
    quint64 add(std::function<void()> onFrame);
    void remove(quint64 id);

    void setFrameRate(int framesPerSecond);

private:
    void startBeat();
    void runFrame();

    std::map<quint64, std::shared_ptr<std::function<void()>>> _callbacks;
    quint64 _lastId = 0;
    int _frameRate = 60;
    Timer _beat;
};

} // namespace korvel
