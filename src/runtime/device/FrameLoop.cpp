/*
 * Calls the registered functions in the order of their ids from one repeating timer, which add()
 * starts and runFrame() stops after a frame that leaves none registered.
 */
#include "runtime/device/FrameLoop.h"

#include <algorithm>

namespace korvel {

FrameLoop& FrameLoop::instance()
{
    // Never destroyed: callbacks inside other statics still remove themselves while the process ends.
    static auto* const loop = new FrameLoop;
    return *loop;
}

quint64 FrameLoop::add(std::function<void()> onFrame)
{
    _callbacks[++_lastId] = std::make_shared<std::function<void()>>(std::move(onFrame));
    if (!_beat.isRunning())
        startBeat();
    return _lastId;
}

void FrameLoop::remove(quint64 id)
{
    // Unlinked first and destroyed on return, so a destructor that calls remove() again finds the
    // map whole.
    const auto removed = _callbacks.extract(id);
}

void FrameLoop::setFrameRate(int framesPerSecond)
{
    _frameRate = std::max(1, framesPerSecond);
    if (_beat.isRunning())
        startBeat();
}

void FrameLoop::startBeat()
{
    _beat.startRepeating(1000 / _frameRate, [this] { runFrame(); });
}

void FrameLoop::runFrame()
{
    // The copy shares ownership, so a function that removes itself lives until it returns; one
    // added meanwhile waits for the next frame.
    for (const auto thisFrame = _callbacks; const auto& [id, onFrame] : thisFrame) {
        if (_callbacks.contains(id))
            (*onFrame)();
    }
    if (_callbacks.empty())
        _beat.stop();
}

} // namespace korvel
