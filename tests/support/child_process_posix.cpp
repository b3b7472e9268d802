/*
 * Starts a child with posix_spawn and reaps it with waitpid, through either the blocking Wait or
 * the polling WaitFor. Whichever reaps first sets waited_ and keeps the exit status in status_,
 * since a process can be reaped only once; later calls answer from there. The destructor waits for
 * a child not yet reaped, so it blocks until that child ends.
 */
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <stdexcept>
#include <thread>

#include "support/child_process.h"

extern char** environ;

namespace brevano::test {

ChildProcess::ChildProcess(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawn does not search PATH, so the first element must be a usable path to the program.
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot start " + command.front());
    handle_ = pid;
}

ChildProcess::~ChildProcess() {
    if (!waited_) Wait();
}

namespace {

// A child ended by a signal gives 128 plus the signal number, as shells do: after Kill, 128 + 9 =
// 137.
int ExitStatus(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status); }

}  // namespace

int ChildProcess::Wait() {
    if (waited_) return status_;
    int status = 0;
    waitpid(static_cast<pid_t>(handle_), &status, 0);
    waited_ = true;
    status_ = ExitStatus(status);
    return status_;
}

std::optional<int> ChildProcess::WaitFor(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!waited_) {
        int status = 0;
        // WNOHANG makes waitpid return 0 while the child runs. Asking before looking at the
        // deadline means that a limit of zero still polls once.
        if (waitpid(static_cast<pid_t>(handle_), &status, WNOHANG) == static_cast<pid_t>(handle_)) {
            waited_ = true;
            status_ = ExitStatus(status);
        } else if (std::chrono::steady_clock::now() >= deadline) {
            return std::nullopt;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    return status_;
}

void ChildProcess::Kill() { ::kill(static_cast<pid_t>(handle_), SIGKILL); }

}  // namespace brevano::test
