#include "support/Headless.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {

using Counters = std::map<std::string, double>;

/// Keeps what the console shows, and the counters that the figures are made of, by benchmark and arguments. A
/// benchmark that stopped with an error gives no figure, only its reason.
class Collector final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration)
                continue;
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty())
                name += '/' + run.run_name.args;
            if (run.error_occurred) {
                failures[name] = run.error_message;
                continue;
            }
            Counters& kept = figures[name];
            for (const auto& [key, counter] : run.counters)
                kept[key] = counter.value;
        }
    }

    const Counters* find(const std::string& name) const
    {
        const auto found = figures.find(name);
        return found == figures.end() ? nullptr : &found->second;
    }

    std::map<std::string, Counters> figures;
    std::map<std::string, std::string> failures;
};

double valueOf(const Counters& counters, const std::string& key)
{
    const auto found = counters.find(key);
    return found == counters.end() ? 0 : found->second;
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

    const char* const paired[][2] = {{"drag_frame", "drag_frame"},       {"prop_redraw", "prop_redraw"},
                                     {"bubble_redraw", "bubble_redraw"}, {"character_redraw", "character_redraw"},
                                     {"panel_open", "panel_open"},       {"edit_commit", "edit_commit/40/25"},
                                     {"panel_growth", "panel_growth"}};
    std::printf("\n%-20s %10s %10s %10s %10s %10s %8s %8s %8s\n", "figure", "ms", "cpu_ms", "all_cpu", "base_ms",
                "base_cpu", "ratio", "cpu", "all");
    const auto row = [](const std::string& name, const Counters& counters) {
        std::printf("%-20s %10.4f %10.4f %10.4f %10.4f %10.4f %8.3f %8.3f %8.3f\n", name.c_str(),
                    valueOf(counters, "ms"), valueOf(counters, "cpu_ms"), valueOf(counters, "all_cpu_ms"),
                    valueOf(counters, "base_ms"), valueOf(counters, "base_cpu_ms"), valueOf(counters, "ratio"),
                    valueOf(counters, "cpu_ratio"), valueOf(counters, "all_ratio"));
    };
    for (const auto& [figure, name] : paired) {
        if (const Counters* counters = collector.find(name))
            row(name, *counters);
    }
    for (const auto& [name, counters] : collector.figures) {
        if (name.starts_with("edit_commit/") && name != "edit_commit/40/25")
            row(name, counters);
    }
    // Its baseline is the same change at depth 2.
    if (const Counters* depths = collector.find("edit_commit_depth"))
        row("edit_commit_depth", *depths);
    if (const Counters* character = collector.find("character_redraw"))
        std::printf("character posing alone: %.4f ms, %.4f ms of processor time\n", valueOf(*character, "pose_ms"),
                    valueOf(*character, "pose_cpu_ms"));
    if (const Counters* resident = collector.find("resident"))
        std::printf("resident: %.1f MB with the grid shown, %.1f MB with the crowded panel open\n",
                    valueOf(*resident, "grid") / 1e6, valueOf(*resident, "crowded") / 1e6);

    // By the main thread's processor time, which the disk's flushes and the other programs on the machine move least.
    // A change is the exception: its file is written on a worker, so all threads count, as both sides then write it.
    for (const auto& [figure, name] : paired) {
        if (const Counters* counters = collector.find(name))
            std::printf("%s %.4g\n", figure,
                        valueOf(*counters, figure == std::string("edit_commit") ? "all_ratio" : "cpu_ratio"));
    }
    if (const Counters* memory = collector.find("memory_growth"))
        std::printf("memory_growth %.4g\n", valueOf(*memory, "after200") / valueOf(*memory, "after20"));
    // The two depths measured in turn, rather than the table's rows, which ran seconds apart.
    if (const Counters* depths = collector.find("edit_commit_depth")) {
        std::printf("edit_commit_depth %.4g\n", valueOf(*depths, "cpu_ratio"));
        std::printf("edit_commit_ms %.4g\n", valueOf(*depths, "cpu_ms"));
    }
    // A figure that could not be taken has no line above, and fails the run.
    for (const auto& [name, reason] : collector.failures)
        std::fprintf(stderr, "%s failed: %s\n", name.c_str(), reason.c_str());
    benchmark::Shutdown();
    return collector.failures.empty() ? 0 : 1;
}
