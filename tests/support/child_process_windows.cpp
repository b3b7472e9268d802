/*
 * Starts a child with CreateProcessW, which takes one command line rather than a list, so the
 * arguments are converted from UTF-8, quoted and joined by spaces first. The process handle stays
 * open for waiting, ending and reading the exit code until the destructor, which first waits for a
 * child whose end was not yet seen. Wait goes through WaitFor, the one place that sets waited_ and
 * status_.
 */
#include <windows.h>

#include <stdexcept>

#include "support/child_process.h"
#include "support/windows_command_line.h"

namespace brevano::test {
namespace {

// Quoted so that the child's CommandLineToArgvW (and its C runtime) get the argument back as is.
std::wstring Quoted(const std::wstring& argument) {
    // An empty argument needs quotes too, or it would vanish from the command line.
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) return argument;
    std::wstring quoted = L"\"";
    // Backslashes are special only in front of a quote, so each run is counted before it is
    // written. For example, a\"b becomes "a\\\"b", while the one in a b\c stays single.
    for (auto it = argument.begin();; ++it) {
        std::size_t backslashes = 0;
        for (; it != argument.end() && *it == L'\\'; ++it) ++backslashes;
        if (it == argument.end()) {
            quoted.append(backslashes * 2, L'\\');  // before the closing quote
            break;
        }
        if (*it == L'"') {
            quoted.append(backslashes * 2 + 1, L'\\');
        } else {
            quoted.append(backslashes, L'\\');
        }
        quoted.push_back(*it);
    }
    quoted.push_back(L'"');
    return quoted;
}

}  // namespace

std::wstring WideFromUtf8(const std::string& utf8) {
    // MultiByteToWideChar fails on a length of zero, so empty text is answered here.
    if (utf8.empty()) return {};
    const int size =
        ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    if (size <= 0) throw std::runtime_error("not UTF-8: " + utf8);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
    return wide;
}

std::wstring WindowsCommandLine(const std::vector<std::string>& command) {
    std::wstring commandLine;
    for (const std::string& argument : command) {
        if (!commandLine.empty()) commandLine += L' ';
        commandLine += Quoted(WideFromUtf8(argument));
    }
    return commandLine;
}

// The program is looked for as CreateProcess does, first in the folder of the running test
// program, so a helper built beside it may be named without its folder.
ChildProcess::ChildProcess(const std::vector<std::string>& command) {
    // Not const, because CreateProcessW may write into the buffer it is given.
    std::wstring commandLine = WindowsCommandLine(command);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process))
        throw std::runtime_error("cannot start " + command.front());
    ::CloseHandle(process.hThread);
    handle_ = reinterpret_cast<std::intptr_t>(process.hProcess);
}

ChildProcess::~ChildProcess() {
    if (!waited_) Wait();
    ::CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

// INFINITE passes through the milliseconds and back to the same DWORD, so there is no time limit;
// -1 means that the wait itself failed.
int ChildProcess::Wait() { return WaitFor(std::chrono::milliseconds(INFINITE)).value_or(-1); }

std::optional<int> ChildProcess::WaitFor(std::chrono::milliseconds limit) {
    if (waited_) return status_;
    const HANDLE process = reinterpret_cast<HANDLE>(handle_);
    if (::WaitForSingleObject(process, static_cast<DWORD>(limit.count())) != WAIT_OBJECT_0) return std::nullopt;
    waited_ = true;
    DWORD status = 0;
    status_ = ::GetExitCodeProcess(process, &status) ? static_cast<int>(status) : -1;
    return status_;
}

// The child's exit code becomes 1. The call only starts the ending; Wait tells when it is
// complete.
void ChildProcess::Kill() { ::TerminateProcess(reinterpret_cast<HANDLE>(handle_), 1); }

}  // namespace brevano::test
