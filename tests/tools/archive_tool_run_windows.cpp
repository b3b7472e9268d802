/*
 * Runs the archive tool as a child process, either to its end with its streams in files, or beside
 * the test with its output in a pipe. Both ways start the process through Start, which hands
 * inheritable handles to the child as its standard streams, and end it through ExitStatus, which
 * waits and closes the process handle. After a start the parent closes its own copies of the
 * handles it opened for the child. For a pipe this matters most, as its reader sees the end only
 * when the last writing handle is gone.
 */
#include <windows.h>

#include <stdexcept>

#include "archive_tool_run.h"
#include "support/temp_folder.h"
#include "support/windows_command_line.h"

namespace brevano::test {
namespace {

// An inheritable handle on file, for the child's standard streams; file may be a folder.
HANDLE OpenForChild(const std::filesystem::path& file, DWORD access, DWORD disposition) {
    // TRUE makes the handle inheritable; without it the child would get a number that means
    // nothing in its own process.
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    // CreateFileW opens a folder only with FILE_FLAG_BACKUP_SEMANTICS.
    const HANDLE handle = ::CreateFileW(file.wstring().c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                                        disposition, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot open " + file.string());
    return handle;
}

// The tool is found beside the test program, as CreateProcess looks there first.
HANDLE Start(const std::vector<std::string>& arguments, HANDLE in, HANDLE out, HANDLE err) {
    std::vector<std::string> command{BREVANO_ARCHIVE_TOOL};
    command.insert(command.end(), arguments.begin(), arguments.end());
    // Not const, because CreateProcessW may write into the buffer it is given.
    std::wstring commandLine = WindowsCommandLine(command);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in;
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION process{};
    // Standard handles reach the child only if handle inheritance is TRUE. The caller owns the
    // returned process handle, and ExitStatus closes it.
    if (!::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                          &process))
        throw std::runtime_error("cannot start " + command.front());
    ::CloseHandle(process.hThread);
    return process.hProcess;
}

// The tool writes text, with Windows line ends here; the tests compare lines.
std::string WithPlainLineEnds(std::string text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Drops a '\r' only right before '\n': "a\r\nb" becomes "a\nb", while a lone '\r' or one
        // at the very end stays.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        plain.push_back(text[i]);
    }
    return plain;
}

// Waits without a time limit and closes the handle, so it may be called once for a process. It
// gives -1 if the status cannot be read.
int ExitStatus(HANDLE process) {
    ::WaitForSingleObject(process, INFINITE);
    DWORD status = 0;
    const bool known = ::GetExitCodeProcess(process, &status);
    ::CloseHandle(process);
    return known ? static_cast<int>(status) : -1;
}

}  // namespace

ToolRun RunArchiveTool(const std::vector<std::string>& arguments, std::string_view input) {
    return RunArchiveTool(arguments, input, RunSetting{});
}

// Windows has no address space limit for one process that wine honours; the tests that need
// one run on POSIX only.
ToolRun RunArchiveTool(const std::vector<std::string>& arguments, std::string_view input, const RunSetting& setting) {
    // Files rather than pipes: the tool may write more than a pipe holds before it reads.
    TempFolder streams;
    WriteBytes(streams / "stdin", input);
    // wrongWay opens the file with the opposite access, so the tool gets a valid handle on which
    // its reads, or below its writes, fail.
    const HANDLE in = setting.input ? OpenForChild(setting.input->path,
                                                   setting.input->wrongWay ? GENERIC_WRITE : GENERIC_READ, OPEN_EXISTING)
                                    : OpenForChild(streams / "stdin", GENERIC_READ, OPEN_EXISTING);
    // OPEN_ALWAYS creates a missing file but does not empty one that exists, unlike CREATE_ALWAYS
    // for the captured streams.
    const HANDLE out = setting.output ? OpenForChild(setting.output->path,
                                                     setting.output->wrongWay ? GENERIC_READ : GENERIC_WRITE, OPEN_ALWAYS)
                                      : OpenForChild(streams / "stdout", GENERIC_WRITE, CREATE_ALWAYS);
    const HANDLE err = OpenForChild(streams / "stderr", GENERIC_WRITE, CREATE_ALWAYS);
    const HANDLE process = Start(arguments, in, out, err);
    for (HANDLE handle : {in, out, err}) ::CloseHandle(handle);

    ToolRun run;
    // The wait comes before the reads below, since the stream files are complete only once the
    // tool has ended.
    run.status = ExitStatus(process);
    // With an output of the caller's choice, run.out stays empty.
    if (!setting.output) run.out = WithPlainLineEnds(ReadBytes(streams / "stdout"));
    run.err = WithPlainLineEnds(ReadBytes(streams / "stderr"));
    return run;
}

PipedToolRun::PipedToolRun(const std::vector<std::string>& arguments) {
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    // Both ends start inheritable and the read end is then withdrawn. If the child held a read end
    // too, closing ours would not make its writes fail, and the destructor could wait for ever.
    if (!::CreatePipe(&readEnd, &writeEnd, &inherit, 0)) throw std::runtime_error("cannot make a pipe");
    ::SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    const HANDLE nothing = ::CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    process_ = reinterpret_cast<std::intptr_t>(Start(arguments, nothing, writeEnd, ::GetStdHandle(STD_ERROR_HANDLE)));
    ::CloseHandle(nothing);
    ::CloseHandle(writeEnd);
    output_ = reinterpret_cast<std::intptr_t>(readEnd);
}

PipedToolRun::~PipedToolRun() {
    // Must come before the wait below: a tool blocked on a full pipe would not end while we hold
    // the read end.
    if (output_ != -1) ::CloseHandle(reinterpret_cast<HANDLE>(output_));  // a tool still writing fails and ends
    if (process_ != -1) ExitStatus(reinterpret_cast<HANDLE>(process_));
}

std::string PipedToolRun::ReadSome() {
    char buffer[4096];
    DWORD got = 0;
    // Blocks until there is output or the last writer has gone. The closed pipe makes ReadFile
    // fail, and the empty string is what ReadToEnd stops at. Line ends stay as the tool wrote
    // them.
    if (!::ReadFile(reinterpret_cast<HANDLE>(output_), buffer, sizeof buffer, &got, nullptr)) return {};
    return std::string(buffer, got);
}

std::string PipedToolRun::ReadToEnd() {
    std::string all;
    for (std::string some = ReadSome(); !some.empty(); some = ReadSome()) all += some;
    return all;
}

// Read the output to its end first, or a tool blocked on a full pipe keeps this waiting. The -1
// tells the destructor that the process handle is already closed.
int PipedToolRun::Wait() {
    const int status = ExitStatus(reinterpret_cast<HANDLE>(process_));
    process_ = -1;
    return status;
}

}  // namespace brevano::test
