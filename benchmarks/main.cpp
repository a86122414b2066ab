#include "support/Headless.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <iostream>
#include <map>

namespace {

/// Keeps what the console shows, and the figures that the ratios are made of.
class Collector final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Repeated, a figure is made of the medians, which stray less than any one run.
            const std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[name] = run;
            else if (run.run_type == Run::RT_Iteration)
                results[name] = run;
        }
    }

    /// The median of a repeated benchmark, or else its one run.
    const Run& figure(const std::string& name) const
    {
        const auto median = medians.find(name);
        return median != medians.end() ? median->second : results.at(name);
    }

    std::map<std::string, Run> results;
    std::map<std::string, Run> medians;
};

double seconds(const benchmark::BenchmarkReporter::Run& run)
{
    return run.GetAdjustedRealTime();
}

} // namespace

int main(int argc, char** argv)
{
    const QTemporaryDir runtimeFolder;
    korvel::runHeadless(runtimeFolder.path());
    // A frame is asked for as soon as something changes, rather than after the platform's idle wait: that wait is no
    // work, and which share of it a figure catches would depend on when its iterations fall.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    const QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);

    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    const auto& results = collector.results;
    const auto has = [&](const std::string& name) { return results.count(name) + collector.medians.count(name) > 0; };

    std::cout << '\n';
    if (has("crowded_panel_memory/iterations:1"))
        std::cout << "crowded panel resident: "
                  << collector.figure("crowded_panel_memory/iterations:1").counters.at("resident") / 1e6 << " MB\n";
    for (const char* figure :
         {"drag_frame", "prop_redraw", "bubble_redraw", "character_redraw", "panel_open", "edit_commit"}) {
        const std::string name(figure);
        const std::string measured = name == "panel_open" ? name + "/korvel/40/iterations:10" : name + "/korvel";
        const std::string baseline = name + "/baseline";
        if (has(measured) && has(baseline))
            std::cout << name << ' ' << seconds(collector.figure(measured)) / seconds(collector.figure(baseline))
                      << '\n';
    }
    if (has("panel_growth/400/iterations:5") && has("panel_growth/40/iterations:5"))
        std::cout << "panel_growth "
                  << seconds(collector.figure("panel_growth/400/iterations:5")) /
                         seconds(collector.figure("panel_growth/40/iterations:5"))
                  << '\n';
    if (has("memory_growth/iterations:1")) {
        const auto& counters = collector.figure("memory_growth/iterations:1").counters;
        std::cout << "memory_growth " << counters.at("after200") / counters.at("after20") << '\n';
    }
    benchmark::Shutdown();
    return 0;
}
