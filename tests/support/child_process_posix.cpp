#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <stdexcept>

#include "support/child_process.h"

extern char** environ;

namespace brevano::test {

ChildProcess::ChildProcess(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& argument : command) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot start " + command.front());
    handle_ = pid;
}

ChildProcess::~ChildProcess() {
    if (!waited_) Wait();
}

int ChildProcess::Wait() {
    int status = 0;
    waitpid(static_cast<pid_t>(handle_), &status, 0);
    waited_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void ChildProcess::Kill() { ::kill(static_cast<pid_t>(handle_), SIGKILL); }

}  // namespace brevano::test
