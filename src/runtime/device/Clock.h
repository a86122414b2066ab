#pragma once

#include <QtGlobal>

/// The app's one source of time. Timers and per-frame callbacks run on it.
namespace korvel::Clock {

/// Milliseconds since the clock was first used. Never runs backwards.
qint64 now();

/// Milliseconds since the Unix epoch.
qint64 unixTime();

/// Frames per second delivered to every FrameCallback; 60 at the start.
void setFrameRate(int framesPerSecond);

/// Detaches the clock from real time for the rest of the process: from now on only advance() moves it.
void useVirtualTime();

/// Moves virtual time on, running each timer and frame at the moment it falls due.
void advance(qint64 milliseconds);

} // namespace korvel::Clock
