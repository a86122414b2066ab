/*
 * Holds one registration in the FrameLoop by its id; 0 stands for none, so a second stop() removes
 * nothing.
 */
#include "runtime/device/FrameCallback.h"

#include "runtime/device/FrameLoop.h"

#include <utility>

namespace korvel {

FrameCallback::~FrameCallback()
{
    stop();
}

void FrameCallback::start(std::function<void()> onFrame)
{
    stop();
    _id = FrameLoop::instance().add(std::move(onFrame));
}

void FrameCallback::stop()
{
    FrameLoop::instance().remove(std::exchange(_id, 0));
}

} // namespace korvel
