/*
 * Drives timers and frame callbacks through virtual time, where Clock::advance runs what falls
 * due, and once through the real event loop. The tests with virtual time switch to it before they
 * start a timer, and compare the moments or counts that the callbacks record.
 */
#include "runtime/device/Clock.h"

#include "runtime/device/FrameCallback.h"
#include "runtime/device/Timer.h"
#include "support/Wait.h"

#include <gmock/gmock.h>

namespace korvel {

using testing::ElementsAre;

TEST(Clock, RunsTimersInOrderAtTheirOwnMoments)
{
    Clock::useVirtualTime();
    const qint64 start = Clock::now();
    std::vector<qint64> moments;
    const auto note = [&] { moments.push_back(Clock::now() - start); };
    Timer repeating;
    Timer restarted;
    repeating.startRepeating(40, note);
    restarted.start(10, note);
    // This replaces the start at 10, which therefore never fires. At 50 the timer restarts itself
    // for 5 more, so it notes 55 between the repeats at 40 and 80.
    restarted.start(50, [&] { restarted.start(5, note); });

    Clock::advance(100);
    EXPECT_THAT(moments, ElementsAre(40, 55, 80));
    EXPECT_TRUE(repeating.isRunning());
    EXPECT_FALSE(restarted.isRunning());
}

TEST(Clock, TimersGoQuietWithTheirOwners)
{
    Clock::useVirtualTime();
    int calls = 0;
    auto owner = std::make_unique<Lifetime>();
    auto timer = std::make_unique<Timer>();
    Timer::singleShot(20, owner.get(), [&] { ++calls; });
    timer->startRepeating(10, [&] {
        // The timer is destroyed inside its own callback, which must stay alive until it returns,
        // as the captures are still used below. The owner goes at 10, so the shot due at 20 stays
        // silent and one call is counted.
        timer.reset();
        owner.reset();
        ++calls;
    });
    Clock::advance(100);
    EXPECT_EQ(calls, 1);
}

TEST(Clock, FramesFollowTheRateAndSkipWhatWasStoppedMeanwhile)
{
    Clock::useVirtualTime();
    int frames = 0;
    FrameCallback first;
    FrameCallback second;
    first.start([&] {
        ++frames;
        second.stop();
    });
    // Both are started for the same frame, but the first one's callback stops this one before its
    // turn.
    second.start([] { FAIL(); });
    Clock::advance(1000);
    EXPECT_NEAR(frames, 60, 3);

    frames = 0;
    Clock::setFrameRate(1);
    Clock::advance(3000);
    EXPECT_EQ(frames, 3);
}

TEST(Clock, RunsOnTheEventLoopInRealTime)
{
    const qint64 start = Clock::now();
    qint64 firedAfter = -1;
    // Due in more than sixteen hours, this shot must not hold up the short ones.
    Timer::singleShot(60'000'000, nullptr, [] {});
    Timer::singleShot(5, nullptr, [&] { Timer::singleShot(15, nullptr, [&] { firedAfter = Clock::now() - start; }); });
    ASSERT_TRUE(waitUntil([&] { return firedAfter >= 0; }));
    // The inner shot starts when the outer one fires, so the delays add up: 5 + 15 = 20.
    EXPECT_GE(firedAfter, 20);
}

} // namespace korvel
