/*
 * Gathers the limits that benchmarks state and sets them beside the measured figures. AddTargets
 * piles the limits up in one shared store, while the reporter passes each batch of runs on to the
 * console and keeps its times and peaks under the benchmark's name. PrintTargets then joins the
 * two by name and compares medians, so it has to come after the benchmarks have run.
 */
#include "bench_targets.h"

#include <algorithm>
#include <iomanip>
#include <ostream>
#include <sstream>

namespace brevano::bench {
namespace {

struct Targets {
    std::vector<RatioTarget> ratios;
    std::vector<MemoryTarget> memory;
};

// Built on first use, so AddTargets can be called from the static initialisers of other files in
// whatever order they run.
Targets& AllTargets() {
    static Targets targets;
    return targets;
}

// The median, so that one disturbed repetition on a busy machine does not decide.
double Median(std::vector<double> values) {
    // There must be at least one value, as an even size reads middle - 1. For 10, 1, 3, 2 the
    // middle pair is 2 and 3, giving 2.5.
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Gives for example ExportRawRead/10000, leaving out the suffixes for the time type, iterations or
// repetitions.
std::string RunKey(const benchmark::BenchmarkReporter::Run& run) {
    return run.run_name.args.empty() ? run.run_name.function_name
                                     : run.run_name.function_name + "/" + run.run_name.args;
}

void PrintLine(std::ostream& out, const std::string& what, const std::string& figure, const std::string& target,
               bool met) {
    out << "  " << std::left << std::setw(44) << what << std::right << std::setw(24) << figure << "   target "
        << std::left << std::setw(12) << target << (met ? "met" : "NOT MET") << '\n';
}

std::string Fixed(double value, int decimals, const char* unit) {
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << value << unit;
    return text.str();
}

}  // namespace

bool AddTargets(std::vector<RatioTarget> ratios, std::vector<MemoryTarget> memory) {
    Targets& all = AllTargets();
    std::ranges::move(ratios, std::back_inserter(all.ratios));
    std::ranges::move(memory, std::back_inserter(all.memory));
    return true;
}

void TargetReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // Aggregates such as the mean would count repetitions twice, failed runs have no usable
        // time, and zero iterations would divide by zero.
        if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0) continue;
        const auto iterations = static_cast<double>(run.iterations);
        Figures& figures = figures_[RunKey(run)];
        // The accumulated time spans the whole run: 6 seconds over 3 iterations are kept as 2.
        figures.realSeconds.push_back(run.real_accumulated_time / iterations);
        figures.cpuSeconds.push_back(run.cpu_accumulated_time / iterations);
        if (const auto peak = run.counters.find("peak_MB"); peak != run.counters.end())
            figures.peakMegabytes.push_back(peak->second.value);
    }
}

bool TargetReporter::PrintTargets(std::ostream& out) const {
    bool allMet = true;
    bool any = false;
    const auto heading = [&] {
        if (!any) out << "\nTargets (wall-clock time as a ratio to its baseline in this run, a raw read of "
                         "the same bytes unless named; processor-time ratio in brackets):\n";
        any = true;
    };
    for (const RatioTarget& target : AllTargets().ratios) {
        const auto measured = figures_.find(target.measured);
        const auto baseline = figures_.find(target.baseline);
        // A filtered run may lack either side; such a target is neither printed nor counted as
        // missed.
        if (measured == figures_.end() || baseline == figures_.end()) continue;
        const double real = Median(measured->second.realSeconds) / Median(baseline->second.realSeconds);
        const double cpu = Median(measured->second.cpuSeconds) / Median(baseline->second.cpuSeconds);
        // Only wall-clock time decides: 2.9 seconds against 1.0 meets a limit of 3.0, whatever the
        // processor-time ratio.
        const bool met = real <= target.atMost;
        allMet = allMet && met;
        heading();
        PrintLine(out, target.measured + " / " + target.baseline, Fixed(real, 2, "x") + " (" + Fixed(cpu, 2, "x)"),
                  "<= " + Fixed(target.atMost, 1, "x"), met);
    }
    for (const MemoryTarget& target : AllTargets().memory) {
        const auto measured = figures_.find(target.measured);
        if (measured == figures_.end() || measured->second.peakMegabytes.empty()) continue;
        const double peak = Median(measured->second.peakMegabytes);
        const bool met = peak <= target.atMostMegabytes;
        allMet = allMet && met;
        heading();
        PrintLine(out, target.measured + " peak memory", Fixed(peak, 0, " MB"),
                  "<= " + Fixed(target.atMostMegabytes, 0, " MB"), met);
    }
    return allMet;
}

}  // namespace brevano::bench
