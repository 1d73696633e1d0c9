// The figures a benchmark program exists for, printed after its table in
// the same run: each benchmark against its floor or its peer, as a ratio of
// CPU times, or a counter against its goal, with the load average read from
// /proc/loadavg at the start and at the end beside them (a shared machine
// moves every figure). Where the benchmarks repeat, medians are compared.
#pragma once

#include <string>
#include <vector>

namespace molvana::bench {

struct Figure {
    std::string name;     // the benchmark as its table names it: "BM_WholePaint/Tyrosin"
    std::string against;  // the benchmark it is divided by; empty for a counter
    std::string counter;  // with no `against`: the counter shown ("items_per_second")
    double scale = 1;     // the counter is shown divided by it (1e6 for millions)
    std::string unit;     // after the value: "times its floor", "M strings/s", "µs"
    double goal = 0;      // 0 for none
    bool atMost = true;   // the goal is the most the figure may be; else the least
};

// `name`'s CPU time divided by `against`'s.
Figure Ratio(std::string name, std::string against, std::string unit, double goal = 0, bool atMost = true);
// A counter of `name`, divided by `scale`.
Figure CounterOf(std::string name, std::string counter, double scale, std::string unit, double goal, bool atMost);

// Runs the benchmarks that the command line selects (Google Benchmark's
// options) and then prints `figures` of those that ran.
int RunBenchmarksWithFigures(int argc, char** argv, const std::vector<Figure>& figures);

}  // namespace molvana::bench
