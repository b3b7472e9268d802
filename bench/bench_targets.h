// The figures Brevano promises at scale, printed after the benchmarks beside what this run
// measured: a benchmark's time as a ratio to a raw read of the same bytes in the same run, and
// a benchmark's peak memory (its "peak_MB" counter).
#pragma once

#include <benchmark/benchmark.h>

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace brevano::bench {

struct RatioTarget {
    std::string measured;  // benchmark names, without "/real_time"
    std::string baseline;
    double atMost;
};

struct MemoryTarget {
    std::string measured;
    double atMostMegabytes;
};

// Each benchmark file states its targets once, at start: static const bool x = AddTargets(...).
bool AddTargets(std::vector<RatioTarget> ratios, std::vector<MemoryTarget> memory = {});

class TargetReporter final : public benchmark::ConsoleReporter {
  public:
    TargetReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override;

    // Every target whose benchmarks ran: the figure, the target, met or not. False when one
    // was not met.
    bool PrintTargets(std::ostream& out) const;

  private:
    struct Figures {
        std::vector<double> realSeconds;  // per iteration, one for each repetition
        std::vector<double> cpuSeconds;
        std::vector<double> peakMegabytes;
    };
    std::map<std::string, Figures> figures_;
};

}  // namespace brevano::bench
