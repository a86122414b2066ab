/*
 * Drives a callback frame by frame from the clock, not from a count of frames, so slow frames make
 * bigger steps instead of a longer run.
 */
#include "runtime/display/Tween.h"

#include "runtime/device/Clock.h"
#include "runtime/device/FrameCallback.h"
#include "runtime/display/DisplayObject.h"

#include <numbers>

namespace korvel::Tween {
namespace {

double easeSineInOut(double progress)
{
    // A quarter of the time gives about 0.15, half of it 0.5.
    return (1 - std::cos(std::numbers::pi * progress)) / 2;
}

} // namespace

void run(const Lifetime* owner, double seconds, std::function<void(double)> apply, std::function<void()> onDone)
{
    apply(0);
    // The callback holds its own FrameCallback, and so lives until it stops it.
    const auto frames = std::make_shared<FrameCallback>();
    frames->start([=, watch = owner->watch(), start = Clock::now()] {
        const double elapsed = static_cast<double>(Clock::now() - start) / 1000;
        const bool isOver = elapsed >= seconds;
        // With zero seconds the run is over on its first frame, so the division never meets a
        // zero.
        if (!watch.expired())
            apply(isOver ? 1 : easeSineInOut(elapsed / seconds));
        // Checked again, because apply may have destroyed the owner.
        if (isOver && onDone && !watch.expired())
            onDone();
        if (isOver || watch.expired())
            frames->stop();
    });
}

void fadeIn(DisplayObject& object, double seconds, std::function<void()> onDone)
{
    // The object is its own owner, so run() stops using the reference once it dies.
    run(
        &object, seconds, [&object](double progress) { object.setAlpha(progress); }, std::move(onDone));
}

} // namespace korvel::Tween
