#pragma once

#include <benchmark/benchmark.h>

#include <vector>

namespace korvel {

/// What a piece of work cost: the time on the clock, the time that the main thread spent on a processor, and the
/// time that all the process's threads did.
struct Cost {
    double wall = 0;
    double cpu = 0;
    double all = 0;

    Cost operator-(const Cost& other) const { return {wall - other.wall, cpu - other.cpu, all - other.all}; }
    Cost operator+(const Cost& other) const { return {wall + other.wall, cpu + other.cpu, all + other.all}; }
    Cost operator/(double count) const { return {wall / count, cpu / count, all / count}; }
};

/// The clocks as they stand, in seconds; `cpu` is the calling thread's.
Cost now();

template <class Work>
Cost costOf(Work&& work)
{
    const Cost start = now();
    work();
    return now() - start;
}

/// The app's side and the baseline's side of a figure, measured in turn, pair after pair, so that a slow phase of the
/// machine falls on both. The ratio is the median of the pairs' ratios.
class Pairs {
public:
    /// `state` should run with manual time: each iteration counts as the time of its pair.
    explicit Pairs(benchmark::State& state) : _state(state) {}

    void add(const Cost& measured, const Cost& baseline);
    /// Leaves the medians in the benchmark's counters: `ms`, `cpu_ms` and `all_cpu_ms` of the app's side, `base_ms`
    /// and `base_cpu_ms` of the baseline's, and the median ratios `ratio` (by wall time), `cpu_ratio` (by the main
    /// thread's time) and `all_ratio` (by that of all threads).
    void report() const;

private:
    benchmark::State& _state;
    std::vector<Cost> _measured;
    std::vector<Cost> _baseline;
};

/// The median, which a few slow samples do not move.
double median(std::vector<double> values);

} // namespace korvel
