/*
 * Wraps one Scheduler ticket: starting cancels the old ticket and keeps the new one, and
 * destruction cancels what is left.
 */
#include "runtime/device/Timer.h"

#include "runtime/device/Scheduler.h"

#include <utility>

namespace korvel {

Timer::~Timer()
{
    stop();
}

void Timer::start(int milliseconds, Callback callback)
{
    stop();
    _ticket = Scheduler::instance().schedule(milliseconds, std::move(callback), false);
}

void Timer::startRepeating(int milliseconds, Callback callback)
{
    stop();
    _ticket = Scheduler::instance().schedule(milliseconds, std::move(callback), true);
}

void Timer::stop()
{
    // The ticket is cleared before the cancel; 0 is never given out, so stopping an idle timer
    // does nothing.
    Scheduler::instance().cancel(std::exchange(_ticket, 0));
}

// Already false inside a one-shot callback, still true inside a repeating one.
bool Timer::isRunning() const
{
    return Scheduler::instance().isPending(_ticket);
}

void Timer::singleShot(int milliseconds, const Lifetime* owner, Callback callback)
{
    if (owner)
        callback = whileAlive(owner, std::move(callback));
    // The ticket is dropped, so this call cannot be cancelled.
    Scheduler::instance().schedule(milliseconds, std::move(callback), false);
}

} // namespace korvel
