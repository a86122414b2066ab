/*
 * Reads the clocks, stores costs pair by pair and reduces them to medians. Pairs::add() grows both
 * vectors together, so one index names both halves of a pair, which report() relies on. report()
 * recomputes everything from the stored costs and turns seconds into milliseconds.
 */
#include "Pairs.h"

#include <algorithm>
#include <ctime>

namespace korvel {

namespace {

double secondsOf(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

} // namespace

Cost now()
{
    return {secondsOf(CLOCK_MONOTONIC), secondsOf(CLOCK_THREAD_CPUTIME_ID), secondsOf(CLOCK_PROCESS_CPUTIME_ID)};
}

// Taken by value because the selection below reorders the samples.
double median(std::vector<double> values)
{
    // Without pairs the counters become 0, and no end iterator is dereferenced below.
    if (values.empty())
        return 0;
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    if (values.size() % 2)
        return *middle;
    // Nothing before `middle` is larger than it, so the largest there is the other central value:
    // 4, 1, 3, 2 gives (3 + 2) / 2 = 2.5.
    return (*middle + *std::max_element(values.begin(), middle)) / 2;
}

void Pairs::add(const Cost& measured, const Cost& baseline)
{
    _measured.push_back(measured);
    _baseline.push_back(baseline);
    _state.SetIterationTime(measured.wall + baseline.wall);
}

void Pairs::report() const
{
    const auto column = [](const std::vector<Cost>& costs, double Cost::*clock) {
        std::vector<double> values;
        values.reserve(costs.size());
        for (const Cost& cost : costs)
            values.push_back(cost.*clock);
        return values;
    };
    const auto ratios = [&](double Cost::*clock) {
        std::vector<double> values;
        values.reserve(_measured.size());
        // The floor keeps a baseline reading of 0 from dividing by zero.
        for (std::size_t pair = 0; pair < _measured.size(); ++pair)
            values.push_back(_measured[pair].*clock / std::max(_baseline[pair].*clock, 1e-12));
        return median(values);
    };
    auto& counters = _state.counters;
    counters["ms"] = median(column(_measured, &Cost::wall)) * 1e3;
    counters["cpu_ms"] = median(column(_measured, &Cost::cpu)) * 1e3;
    counters["all_cpu_ms"] = median(column(_measured, &Cost::all)) * 1e3;
    counters["base_ms"] = median(column(_baseline, &Cost::wall)) * 1e3;
    counters["base_cpu_ms"] = median(column(_baseline, &Cost::cpu)) * 1e3;
    counters["ratio"] = ratios(&Cost::wall);
    counters["cpu_ratio"] = ratios(&Cost::cpu);
    counters["all_ratio"] = ratios(&Cost::all);
}

} // namespace korvel
