// Peak memory of a scenario, measured in a process of its own: a process's peak only grows, so
// a figure taken inside the benchmark process would carry whatever ran before it. The benchmark
// starts itself again with a hidden first argument; the child runs the scenario once and
// reports its peak.
#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace brevano::bench {

// A scenario runs once over a generated program folder; false when it failed.
using PeakScenario = std::function<bool(const std::filesystem::path& folder)>;

// Each benchmark file names its scenarios once, at start: static const bool x = AddPeakScenario(...).
bool AddPeakScenario(std::string name, PeakScenario scenario);

// In a child started by MeasurePeak: runs the scenario named on the command line, writes its
// peak and gives the exit code. Nothing when the process is not such a child.
std::optional<int> RunPeakScenarioIfAsked(int argc, char** argv);

// Runs scenario over folder in a child process once per iteration and sets the counter
// "peak_MB" to its peak resident memory in megabytes of 2^20 bytes.
void MeasurePeak(benchmark::State& state, const std::string& scenario, const std::filesystem::path& folder);

}  // namespace brevano::bench
