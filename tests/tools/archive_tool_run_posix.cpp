#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "archive_tool_run.h"
#include "support/temp_folder.h"

extern char** environ;

namespace brevano::test {
namespace {

pid_t Spawn(const std::vector<std::string>& arguments, const posix_spawn_file_actions_t& actions) {
    std::vector<std::string> command{BREVANO_ARCHIVE_TOOL};
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : command) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot start " + command.front());
    return pid;
}

int ExitStatus(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

ToolRun RunArchiveTool(const std::vector<std::string>& arguments, std::string_view input) {
    // Files rather than pipes: the tool may write more than a pipe holds before it reads.
    TempFolder streams;
    const std::string in = (streams / "stdin").string();
    const std::string out = (streams / "stdout").string();
    const std::string err = (streams / "stderr").string();
    WriteBytes(in, input);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const pid_t pid = Spawn(arguments, actions);
    posix_spawn_file_actions_destroy(&actions);

    ToolRun run;
    run.status = ExitStatus(pid);
    run.out = ReadBytes(out);
    run.err = ReadBytes(err);
    return run;
}

PipedToolRun::PipedToolRun(const std::vector<std::string>& arguments) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    posix_spawn_file_actions_addclose(&actions, ends[1]);
    process_ = Spawn(arguments, actions);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    output_ = ends[0];
}

PipedToolRun::~PipedToolRun() {
    if (output_ >= 0) close(static_cast<int>(output_));  // a tool still writing ends on the broken pipe
    if (process_ >= 0) ExitStatus(static_cast<pid_t>(process_));
}

std::string PipedToolRun::ReadSome() {
    char buffer[4096];
    const ssize_t got = read(static_cast<int>(output_), buffer, sizeof buffer);
    return got > 0 ? std::string(buffer, static_cast<std::size_t>(got)) : std::string();
}

std::string PipedToolRun::ReadToEnd() {
    std::string all;
    for (std::string some = ReadSome(); !some.empty(); some = ReadSome()) all += some;
    return all;
}

int PipedToolRun::Wait() {
    const int status = ExitStatus(static_cast<pid_t>(process_));
    process_ = -1;
    return status;
}

}  // namespace brevano::test
