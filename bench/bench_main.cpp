// Runs the chosen benchmarks, then prints every target beside this run's figure.
#include <benchmark/benchmark.h>

#include <iostream>

#include "bench_targets.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    brevano::bench::TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintTargets(std::cout);
    benchmark::Shutdown();
    return 0;
}
