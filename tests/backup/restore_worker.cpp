// A restore in a process of its own, for the tests that end it midway:
//   restore_worker FILE.zip PROGRAM_FOLDER EXIT_AT
// ends the process at once at the EXIT_AT-th rename of the restore, as a kill there would
// (0: never). Exit status 0 when the restore was made, 1 when it was refused.
#include "backup/backup.h"
#include "core/file_faults.h"
#include "core/program_arguments.h"
#include "core/utf8_path.h"

int main(int argc, char** argv) {
    using namespace brevano;
    const std::vector<std::string> arguments = ProgramArguments(argc, argv);
    if (arguments.size() != 4) return 2;
    if (const int exitAt = std::stoi(arguments[3]); exitAt > 0) file_faults::ArmExit(file_faults::Step::Rename, exitAt);
    const auto restored = RestoreBackup(PathFromUtf8(arguments[1]), PathFromUtf8(arguments[2]), {2026, 12, 15, 9, 30, 5});
    return restored ? 0 : 1;
}
