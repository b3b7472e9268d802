// Runs the chosen benchmarks, then prints every target beside this run's figure; started by
// itself to measure a peak, runs that scenario only.
#include <benchmark/benchmark.h>

#include <iostream>

#include "bench_targets.h"
#include "core/freed_memory.h"
#include "peak_memory.h"

int main(int argc, char** argv) {
    brevano::KeepFreedMemoryForReuse();  // as the program does
    if (const std::optional<int> exitCode = brevano::bench::RunPeakScenarioIfAsked(argc, argv)) return *exitCode;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    brevano::bench::TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintTargets(std::cout);
    benchmark::Shutdown();
    return 0;
}
