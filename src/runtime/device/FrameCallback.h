#pragma once

#include <QtGlobal>

#include <functional>

namespace korvel {

/// Runs a function once a frame until it is stopped or destroyed, which the function itself may do.
/// Frames tick only while some callback is running, so stop it as soon as nothing moves.
class FrameCallback {
public:
    FrameCallback() = default;
    FrameCallback(const FrameCallback&) = delete;
    FrameCallback& operator=(const FrameCallback&) = delete;
    ~FrameCallback();

    /// Replaces the function if one is running. The first call comes with the next frame.
    void start(std::function<void()> onFrame);
    void stop();
    bool isRunning() const { return _id != 0; }

private:
    quint64 _id = 0;
};

} // namespace korvel
