/*
 * Forwards time and frame rate to the Scheduler and FrameLoop singletons, and keeps only the
 * offset that turns now() into Unix time once time is virtual.
 */
#include "runtime/device/Clock.h"

#include "runtime/device/FrameLoop.h"
#include "runtime/device/Scheduler.h"

#include <QDateTime>

namespace korvel::Clock {

namespace {

/// The Unix time at which now() was 0, once time is virtual.
std::optional<qint64> virtualEpoch;

} // namespace

qint64 now()
{
    return Scheduler::instance().now();
}

qint64 unixTime()
{
    return virtualEpoch ? *virtualEpoch + now() : QDateTime::currentMSecsSinceEpoch();
}

void setFrameRate(int framesPerSecond)
{
    FrameLoop::instance().setFrameRate(framesPerSecond);
}

void useVirtualTime()
{
    Scheduler::instance().useVirtualTime();
    // On a repeated call unixTime() is already the epoch plus now(), so the subtraction gives the
    // same epoch back and advance() can call this each time.
    virtualEpoch = unixTime() - now();
}

void advance(qint64 milliseconds)
{
    Q_ASSERT(milliseconds >= 0);
    useVirtualTime();
    Scheduler::instance().advance(milliseconds);
}

} // namespace korvel::Clock
