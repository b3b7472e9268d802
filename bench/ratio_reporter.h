// Console output of Google Benchmark plus one line: how many times slower one benchmark ran
// than another, the figure that matters when comparing a scan with a raw read.
#pragma once

#include <benchmark/benchmark.h>

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace brevano::bench {

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    RatioReporter(std::string measured, std::string baseline)
        : ConsoleReporter(OO_Tabular),
          measured_(std::move(measured)),
          baseline_(std::move(baseline)) {}

    void ReportRuns(const std::vector<Run>& runs) override;

    // The ratio by wall-clock time and by processor time (steadier on a busy machine);
    // nothing when either benchmark did not run.
    void PrintRatio(std::ostream& out) const;

  private:
    struct Seconds {
        double real = 0;
        double cpu = 0;
    };

    std::string measured_;
    std::string baseline_;
    std::map<std::string, Seconds> perIteration_;
};

}  // namespace brevano::bench
