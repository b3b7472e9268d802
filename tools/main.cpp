// brevano-archive: a command-line companion that looks into the archives and moves cards in
// and out, safely beside running workstations.
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "command_line.h"
#ifdef BREVANO_WITH_BACKUP
#include "backup_commands.h"
#endif
#include "commands.h"
#include "core/program_arguments.h"

using namespace brevano;
using namespace brevano::tool;

int main(int argc, char** argv) {
    // UTF-8 on every system, so an archive in a folder of any name can be given.
    const std::vector<std::string> utf8Arguments = ProgramArguments(argc, argv);
    const std::vector<std::string_view> arguments(utf8Arguments.begin() + 1, utf8Arguments.end());
#ifdef BREVANO_WITH_BACKUP
    if (const std::optional<int> status = RunBackupCommand(arguments, std::cout, std::cerr)) return *status;
#endif
    const ParsedCommandLine parsed = ParseCommandLine(arguments);
    if (std::holds_alternative<HelpRequest>(parsed)) {
        std::cout << kUsage;
#ifdef BREVANO_WITH_BACKUP
        std::cout << kBackupUsage;
#endif
        return kExitDone;
    }
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        std::cerr << "brevano-archive: " << error->message << "\nTry 'brevano-archive --help'.\n";
        return kExitUsage;
    }
    const Invocation& invocation = std::get<Invocation>(parsed);
    switch (invocation.command) {
        case Command::Info:
            return RunInfo(invocation, std::cout, std::cerr);
        case Command::Dump:
            return RunDump(invocation, std::cout, std::cerr);
        case Command::Append:
            return RunAppend(invocation, std::cin, std::cout, std::cerr);
        case Command::CheckCodes:
            return RunCheckCodes(invocation, std::cout, std::cerr);
    }
    return kExitUsage;
}
