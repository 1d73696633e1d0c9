/*
 * Runs the registered benchmarks and afterwards prints chosen figures, each compared with its goal
 * if it has one. KeepingReporter stands between the library and the reporter for the chosen
 * format: it passes the runs on and stores their times and counters by benchmark name. PrintFigure
 * then looks those names up, so the figures can only be printed once the run is over. Ratio and
 * CounterOf build the two kinds of figure, told apart by whether `against` is empty.
 */
#include "bench/figures_summary.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <string_view>
#include <thread>
#include <utility>

namespace molvana::bench {

namespace {

std::string LoadAverage() {
    std::ifstream file("/proc/loadavg");
    std::string one, five, fifteen;
    if (!(file >> one >> five >> fifteen)) return "not readable";
    return one + " " + five + " " + fifteen;
}

// `median` records whether the values come from a median, so that single runs do not overwrite
// them.
struct Measured {
    double cpuSeconds = 0;  // per iteration
    std::map<std::string, double> counters;
    bool median = false;
};

// Shows the runs as the chosen format does and keeps each benchmark's
// figures: the median where there is one, else the last run.
class KeepingReporter final : public benchmark::BenchmarkReporter {
public:
    explicit KeepingReporter(std::unique_ptr<benchmark::BenchmarkReporter> shown) : shown_(std::move(shown)) {}

    bool ReportContext(const Context& context) override { return shown_->ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Failed runs are left out, as are aggregates such as the mean or the standard
            // deviation, which would otherwise replace the measured time.
            if (run.error_occurred || (!run.aggregate_name.empty() && run.aggregate_name != "median")) continue;
            // run_name carries no aggregate suffix, so a median is stored under the same name as
            // its single runs.
            Measured& kept = measured_[run.run_name.str()];
            if (kept.median && run.aggregate_name.empty()) continue;
            // The adjusted time is per iteration in the run's own unit; dividing by the multiplier
            // gives seconds, so 250 µs becomes 250 / 1e6 = 0.00025. Benchmarks with different
            // units can then be compared.
            kept.cpuSeconds = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            kept.median = !run.aggregate_name.empty();
            kept.counters.clear();
            for (const auto& [name, counter] : run.counters) kept.counters[name] = counter.value;
        }
        shown_->ReportRuns(runs);
    }
    void Finalize() override { shown_->Finalize(); }

    const std::map<std::string, Measured>& Measurements() const { return measured_; }

private:
    std::unique_ptr<benchmark::BenchmarkReporter> shown_;
    std::map<std::string, Measured> measured_;
};

// Must read argv before benchmark::Initialize, which removes the options it recognises. If the
// option is repeated, the last one counts.
std::string FormatOption(int argc, char** argv) {
    constexpr std::string_view kOption = "--benchmark_format=";
    std::string format = "console";
    for (int i = 1; i < argc; ++i)
        if (std::string_view argument = argv[i]; argument.starts_with(kOption)) format = argument.substr(kOption.size());
    return format;
}

std::unique_ptr<benchmark::BenchmarkReporter> ShownReporter(const std::string& format) {
    if (format == "json") return std::make_unique<benchmark::JSONReporter>();
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"  // still the library's own for this option
    if (format == "csv") return std::make_unique<benchmark::CSVReporter>();
#pragma GCC diagnostic pop
    // Colours are used only on a terminal, so that redirected output has no escape sequences.
    return std::make_unique<benchmark::ConsoleReporter>(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Defaults
                                                                              : benchmark::ConsoleReporter::OO_Tabular);
}

void PrintFigure(std::ostream& out, const Figure& figure, const std::map<std::string, Measured>& measured) {
    const auto found = measured.find(figure.name);
    // A benchmark that did not run, for instance because a filter left it out, gets no line; the
    // same holds for a missing base or counter.
    if (found == measured.end()) return;
    double value = 0;
    std::string what;
    if (!figure.against.empty()) {
        const auto base = measured.find(figure.against);
        if (base == measured.end() || base->second.cpuSeconds <= 0) return;
        // CPU time against CPU time: 3 ms over 2 ms gives 1.5.
        value = found->second.cpuSeconds / base->second.cpuSeconds;
        what = figure.name + " / " + figure.against;
    } else {
        const auto counter = found->second.counters.find(figure.counter);
        if (counter == found->second.counters.end()) return;
        // The scale brings the counter into the figure's unit: 5e8 with a scale of 1e6 prints as
        // 500.
        value = counter->second / figure.scale;
        what = figure.name + " " + figure.counter;
    }
    char line[512];
    std::snprintf(line, sizeof line, "  %-70s %9.3g %s", what.c_str(), value, figure.unit.c_str());
    out << line;
    // A goal of zero or less means that there is none. The comparison uses the unrounded value,
    // not the three digits printed.
    if (figure.goal > 0) {
        const bool met = figure.atMost ? value <= figure.goal : value >= figure.goal;
        std::snprintf(line, sizeof line, "  (goal: at %s %g: %s)", figure.atMost ? "most" : "least", figure.goal,
                      met ? "met" : "MISSED");
        out << line;
    }
    out << (found->second.median ? "  [median]" : "") << '\n';
}

}  // namespace

// Leaves the counter unset; a non-empty `against` is what makes PrintFigure divide two times.
Figure Ratio(std::string name, std::string against, std::string unit, double goal, bool atMost) {
    Figure figure;
    figure.name = std::move(name);
    figure.against = std::move(against);
    figure.unit = std::move(unit);
    figure.goal = goal;
    figure.atMost = atMost;
    return figure;
}

// Leaves `against` unset, so PrintFigure reads the counter. The scale is a divisor and must not be
// zero.
Figure CounterOf(std::string name, std::string counter, double scale, std::string unit, double goal, bool atMost) {
    Figure figure;
    figure.name = std::move(name);
    figure.counter = std::move(counter);
    figure.scale = scale;
    figure.unit = std::move(unit);
    figure.goal = goal;
    figure.atMost = atMost;
    return figure;
}

int RunBenchmarksWithFigures(int argc, char** argv, const std::vector<Figure>& figures) {
    const std::string format = FormatOption(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // The load is read right before and after the run, so a reader can judge whether other work
    // disturbed the timings.
    const std::string loadBefore = LoadAverage();
    KeepingReporter reporter(ShownReporter(format));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const std::string loadAfter = LoadAverage();
    benchmark::Shutdown();
    // Machine-readable output stays as it is; the figures go beside it.
    std::ostream& out = format == "console" ? std::cout : std::cerr;
    out << "\nFigures of this run, CPU time (load average " << loadBefore << " at the start, " << loadAfter
        << " at the end, on " << std::thread::hardware_concurrency() << " cores):\n";
    for (const Figure& figure : figures) PrintFigure(out, figure, reporter.Measurements());
    return 0;
}

}  // namespace molvana::bench
