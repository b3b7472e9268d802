/*
 * Prints the usual console report and keeps each function's time per iteration, so that PrintRatio
 * can compare two of them once both have run.
 */
#include "ratio_reporter.h"

#include <iomanip>
#include <ostream>

namespace brevano::bench {

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // Leaves out aggregates such as means, failed runs, and a zero count that the division
        // below could not take.
        if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0)
            continue;
        const auto iterations = static_cast<double>(run.iterations);
        // Keyed by function name alone, so a later run of the same function replaces the earlier
        // one.
        perIteration_[run.run_name.function_name] = {run.real_accumulated_time / iterations,
                                                     run.cpu_accumulated_time / iterations};
    }
}

void RatioReporter::PrintRatio(std::ostream& out) const {
    const auto measured = perIteration_.find(measured_);
    const auto baseline = perIteration_.find(baseline_);
    // Prints nothing when either benchmark has no figure, for example because a filter left it
    // out.
    if (measured == perIteration_.end() || baseline == perIteration_.end()) return;
    out << std::fixed << std::setprecision(2) << measured_ << " / " << baseline_ << ": "
        << measured->second.real / baseline->second.real << "x wall-clock time, "
        << measured->second.cpu / baseline->second.cpu << "x processor time\n";
}

}  // namespace brevano::bench
