/*
 * Starts the tool as a child process and turns its end into a status and captured text. A plain
 * run connects the three standard streams to files, waits, then reads the files back; a piped run
 * leaves the output to be read while the tool works. Runs go through posix_spawn, except that a
 * memory limit needs a fork.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "archive_tool_run.h"
#include "support/temp_folder.h"

extern char** environ;

namespace brevano::test {
namespace {

std::vector<std::string> ToolCommand(const std::vector<std::string>& arguments) {
    std::vector<std::string> command{BREVANO_ARCHIVE_TOOL};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

// The pointers lead into command's own strings, so command must outlive the result and stay
// unchanged. The closing null marks the end of the list for exec.
std::vector<char*> Argv(std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (std::string& argument : command) argv.push_back(argument.data());
    argv.push_back(nullptr);
    return argv;
}

pid_t Spawn(const std::vector<std::string>& arguments, const posix_spawn_file_actions_t& actions) {
    std::vector<std::string> command = ToolCommand(arguments);
    std::vector<char*> argv = Argv(command);
    pid_t pid = 0;
    // posix_spawn returns its error number directly. It takes argv[0] as a path and does not
    // search PATH.
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot start " + command.front());
    return pid;
}

// Also reaps the child, so it may be called once per pid. A death by signal is reported as in a
// shell: SIGPIPE, number 13, gives 141.
int ExitStatus(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

struct Opening {
    std::string path;
    int flags;
};

// posix_spawn cannot limit the child's resources, so that run forks and sets the limit itself;
// everything the child needs is prepared before the fork.
pid_t StartWithin(std::uint64_t addressSpace, const std::vector<std::string>& arguments,
                  const std::vector<Opening>& streams) {
    std::vector<std::string> command = ToolCommand(arguments);
    std::vector<char*> argv = Argv(command);
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("cannot fork");
    if (pid == 0) {
        const rlimit limit{addressSpace, addressSpace};
        // The limit survives execve, so it holds for the tool. The exit codes 125 to 127 tell
        // which step before the tool's start failed.
        if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(125);
        // The position in streams is the descriptor number: 0 input, 1 output, 2 errors.
        for (int fd = 0; fd < 3; ++fd) {
            const int opened = open(streams[fd].path.c_str(), streams[fd].flags, 0600);
            if (opened < 0 || dup2(opened, fd) < 0) _exit(126);
            // dup2 made the copy the tool uses; without this close it would inherit a spare
            // descriptor as well.
            close(opened);
        }
        execve(argv[0], argv.data(), environ);
        // Reached only when execve failed, since on success it does not return.
        _exit(127);
    }
    return pid;
}

}  // namespace

ToolRun RunArchiveTool(const std::vector<std::string>& arguments, std::string_view input) {
    return RunArchiveTool(arguments, input, RunSetting{});
}

ToolRun RunArchiveTool(const std::vector<std::string>& arguments, std::string_view input, const RunSetting& setting) {
    // Files rather than pipes: the tool may write more than a pipe holds before it reads.
    TempFolder streams;
    const std::string out = (streams / "stdout").string();
    const std::string err = (streams / "stderr").string();
    Opening in{(streams / "stdin").string(), O_RDONLY};
    WriteBytes(in.path, input);
    // With wrongWay the open itself succeeds, and it is each read by the tool that fails.
    if (setting.input) in = {setting.input->path.string(), setting.input->wrongWay ? O_WRONLY : O_RDONLY};
    Opening output{out, O_WRONLY | O_CREAT | O_TRUNC};
    if (setting.output)
        output = {setting.output->path.string(), setting.output->wrongWay ? O_RDONLY : O_WRONLY | O_CREAT | O_TRUNC};
    // Both ways of starting use the index as the descriptor, so this order is fixed.
    const std::vector<Opening> openings{in, output, {err, O_WRONLY | O_CREAT | O_TRUNC}};

    pid_t pid = 0;
    if (setting.addressSpaceLimit) {
        pid = StartWithin(*setting.addressSpaceLimit, arguments, openings);
    } else {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        for (int fd = 0; fd < 3; ++fd)
            posix_spawn_file_actions_addopen(&actions, fd, openings[fd].path.c_str(), openings[fd].flags, 0600);
        pid = Spawn(arguments, actions);
        posix_spawn_file_actions_destroy(&actions);
    }

    ToolRun run;
    // Waiting comes before reading, so the files hold all that the tool wrote.
    run.status = ExitStatus(pid);
    if (!setting.output) run.out = ReadBytes(out);
    run.err = ReadBytes(err);
    return run;
}

PipedToolRun::PipedToolRun(const std::vector<std::string>& arguments) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    // The actions run in this order in the child: the write end becomes standard output first, and
    // only then are both original ends closed.
    posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    posix_spawn_file_actions_addclose(&actions, ends[1]);
    process_ = Spawn(arguments, actions);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its write end, or read would never report the end after the tool has
    // finished.
    close(ends[1]);
    output_ = ends[0];
}

// Closing comes before waiting: a tool blocked on a full pipe would otherwise never end, nor would
// the wait.
PipedToolRun::~PipedToolRun() {
    if (output_ >= 0) close(static_cast<int>(output_));  // a tool still writing ends on the broken pipe
    if (process_ >= 0) ExitStatus(static_cast<pid_t>(process_));
}

std::string PipedToolRun::ReadSome() {
    char buffer[4096];
    // Blocks until bytes arrive or the write end is closed. A read error also gives an empty
    // string, so callers take it for the end.
    const ssize_t got = read(static_cast<int>(output_), buffer, sizeof buffer);
    return got > 0 ? std::string(buffer, static_cast<std::size_t>(got)) : std::string();
}

std::string PipedToolRun::ReadToEnd() {
    std::string all;
    for (std::string some = ReadSome(); !some.empty(); some = ReadSome()) all += some;
    return all;
}

// Call it after the output has been read, since a tool with more to write than the pipe holds
// cannot exit.
int PipedToolRun::Wait() {
    const int status = ExitStatus(static_cast<pid_t>(process_));
    // Tells the destructor that the child is already reaped, so it does not wait for that pid
    // again.
    process_ = -1;
    return status;
}

}  // namespace brevano::test
