// Starting real child processes, for tests where several stations work at once.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brevano::test {

class ChildProcess {
public:
    // program and its arguments; throws when it cannot be started.
    explicit ChildProcess(const std::vector<std::string>& command);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Waits for the end; the exit status.
    int Wait();
    // Waits for the end at most limit; the exit status, or nothing while it still runs.
    std::optional<int> WaitFor(std::chrono::milliseconds limit);
    // Ends the process at once, as a power cut would end the program (POSIX: SIGKILL).
    void Kill();

private:
    std::intptr_t handle_ = -1;
    bool waited_ = false;
    int status_ = -1;
};

}  // namespace brevano::test
