/*
 * Checks that handlers fall silent once their owner is destroyed, disconnected or told to drop
 * them, for signals and for functions wrapped by whileAlive.
 */
#include "runtime/base/Signal.h"

#include <gtest/gtest.h>

namespace korvel {

TEST(Signal, ListenersGoQuietWithTheirOwnerEvenInMidDispatch)
{
    auto signal = std::make_unique<Signal<int>>();
    Lifetime first;
    auto second = std::make_unique<Lifetime>();
    Lifetime third;
    Lifetime fourth;
    std::vector<int> heard;
    // This listener runs first and changes everything under the running dispatch, even destroying
    // the signal. Only the fourth may still hear the 4; the listener added here must not join in.
    signal->connect(&first, [&](int) {
        second.reset();
        signal->disconnect(&third);
        signal->connect(&first, [&](int) { heard.push_back(1); });
        signal.reset();
    });
    signal->connect(second.get(), [&](int) { heard.push_back(2); });
    signal->connect(&third, [&](int) { heard.push_back(3); });
    signal->connect(&fourth, [&](int number) { heard.push_back(number); });

    signal->dispatch(4);
    EXPECT_EQ(heard, std::vector{4});
}

TEST(Lifetime, DroppedHandlersStayQuietWhileNewOnesWork)
{
    Lifetime owner;
    int sum = 0;
    const auto add = [&](int number) { sum += number; };
    const auto early = whileAlive(&owner, add);
    owner.dropHandlers();
    const auto late = whileAlive(&owner, add);
    early(1);
    late(2);
    EXPECT_EQ(sum, 2);
}

} // namespace korvel
