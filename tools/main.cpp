// brevano-archive: a command-line companion that looks into the archives and moves cards in
// and out, safely beside running workstations.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "command_line.h"
#ifdef BREVANO_WITH_BACKUP
#include "backup_commands.h"
#endif
#include "commands.h"
#include "core/program_arguments.h"

using namespace brevano;
using namespace brevano::tool;

namespace {

int RunCommand(const Invocation& invocation) {
    switch (invocation.command) {
        case Command::Info:
            return RunInfo(invocation, std::cout, std::cerr);
        case Command::Dump:
            return RunDump(invocation, std::cout, std::cerr);
        case Command::Append:
            return RunAppend(invocation, stdin, std::cout, std::cerr);
        case Command::CheckCodes:
            return RunCheckCodes(invocation, std::cout, std::cerr);
    }
    return kExitUsage;
}

// Standard output closed and checked: a full disk or a lost network share may only show when
// the last bytes are flushed, or even at the close. Lost output outweighs what the command
// found. The process ends here, without the static destructors that would flush the closed
// stream once more.
[[noreturn]] void EndWith(int status) {
    std::cout.flush();
    const bool written = static_cast<bool>(std::cout) && std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (std::fclose(stdout) != 0 || !written) {
        std::cerr << "brevano-archive: cannot write the standard output\n";
        status = kExitStreamFailure;
    }
    std::cerr.flush();
    std::_Exit(status);
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // The input as it is: text mode would end it at a Ctrl-Z byte.
    _setmode(_fileno(stdin), _O_BINARY);
#endif
    // UTF-8 on every system, so an archive in a folder of any name can be given.
    const std::vector<std::string> utf8Arguments = ProgramArguments(argc, argv);
    const std::vector<std::string_view> arguments(utf8Arguments.begin() + 1, utf8Arguments.end());
#ifdef BREVANO_WITH_BACKUP
    if (const std::optional<int> status = RunBackupCommand(arguments, std::cout, std::cerr)) EndWith(*status);
#endif
    const ParsedCommandLine parsed = ParseCommandLine(arguments);
    if (std::holds_alternative<HelpRequest>(parsed)) {
        std::cout << kUsage;
#ifdef BREVANO_WITH_BACKUP
        std::cout << kBackupUsage;
#endif
        EndWith(kExitDone);
    }
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        std::cerr << "brevano-archive: " << error->message << "\nTry 'brevano-archive --help'.\n";
        EndWith(kExitUsage);
    }
    const Invocation& invocation = std::get<Invocation>(parsed);
#ifdef BREVANO_WITH_BACKUP
    FinishInterruptedRestoreIn(invocation.file.parent_path().empty() ? "." : invocation.file.parent_path(), std::cerr);
#endif
    EndWith(RunCommand(invocation));
}
