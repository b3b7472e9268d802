/*
 * Measures a scenario by starting this same program again as a child and reading one number from
 * its standard output. Scenarios are registered by name during static initialisation, so parent
 * and child know the same ones. MeasurePeak starts the child through RunChild; there
 * RunPeakScenarioIfAsked runs the scenario and prints the peak in kilobytes.
 */
#include "peak_memory.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

extern char** environ;

namespace brevano::bench {
namespace {

constexpr std::string_view kChildFlag = "--peak-memory-of";

// A static inside the function is built on first use, so other files can register scenarios
// whatever order their statics are initialised in.
std::map<std::string, PeakScenario>& Scenarios() {
    static std::map<std::string, PeakScenario> scenarios;
    return scenarios;
}

// The high-water mark of this process's own memory since it started. Not getrusage's ru_maxrss:
// a child started by vfork (as posix_spawn does) inherits the parent's high-water mark at exec.
std::optional<long> PeakKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // Skips the six characters of the label; stol passes over the blanks and stops at the unit
        // after the number.
        if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
    }
    return std::nullopt;
}

// The child's output, or nothing when it could not run or failed.
std::optional<std::string> RunChild(const std::string& scenario, const std::filesystem::path& folder) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    std::string self = "/proc/self/exe";
    std::string flag(kChildFlag);
    std::string scenarioName = scenario;
    std::string folderText = folder.string();
    char* arguments[] = {self.data(), flag.data(), scenarioName.data(), folderText.data(), nullptr};
    pid_t child = 0;
    const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write end before reading, or the read below would never see the end
    // of the output.
    close(pipeEnds[1]);
    std::string output;
    char buffer[256];
    // Reads to the end before waiting, so a child with much output cannot block on a full pipe.
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, static_cast<std::size_t>(got));
    close(pipeEnds[0]);
    if (spawned != 0) return std::nullopt;
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return output;
}

}  // namespace

bool AddPeakScenario(std::string name, PeakScenario scenario) {
    // emplace keeps the first scenario when a name is registered twice.
    Scenarios().emplace(std::move(name), std::move(scenario));
    return true;
}

std::optional<int> RunPeakScenarioIfAsked(int argc, char** argv) {
    if (argc < 2 || argv[1] != kChildFlag) return std::nullopt;
    const auto scenario = argc == 4 ? Scenarios().find(argv[2]) : Scenarios().end();
    if (scenario == Scenarios().end()) {
        std::cerr << "usage: " << argv[0] << ' ' << kChildFlag << " SCENARIO FOLDER\n";
        return 2;
    }
    if (!scenario->second(argv[3])) return 1;
    const std::optional<long> peak = PeakKilobytes();
    if (!peak) return 1;
    // The parent parses the start of the output, so a scenario must not write to standard output
    // itself.
    std::cout << *peak << std::endl;
    return 0;
}

void MeasurePeak(benchmark::State& state, const std::string& scenario, const std::filesystem::path& folder) {
    double megabytes = 0;
    for (auto _ : state) {
        const std::optional<std::string> output = RunChild(scenario, folder);
        long kilobytes = 0;
        if (!output || !(std::istringstream(*output) >> kilobytes)) {
            state.SkipWithError("the scenario's process failed");
            return;
        }
        // The counter keeps the last iteration's figure: 2048 kB gives 2.
        megabytes = static_cast<double>(kilobytes) / 1024;
    }
    state.counters["peak_MB"] = megabytes;
}

}  // namespace brevano::bench
