/*
 * Runs the backup, verify and restore commands. RunBackupCommand looks up the first argument in
 * kBackupCommands, checks how many arguments follow, finishes an interrupted restore if the
 * command works in a program folder, and then calls the command's function through the table.
 * Those functions leave copying and checking to the backup library, print results on out and
 * problems on err, and return the exit status.
 */
#include "backup_commands.h"

#include <array>
#include <ostream>
#include <string>
#include <system_error>

#include "backup/backup.h"
#include "backup/backup_rotation.h"
#include "backup/backup_settings.h"
#include "backup/restore_journal.h"
#include "backup/verified_copies.h"
#include "commands.h"
#include "core/utf8_path.h"

namespace brevano::tool {
namespace {

using Paths = std::span<const std::filesystem::path>;

// Three problems count as bad input and exit with 2, the rest with 3, as kBackupUsage tells the
// user. A problem added to the enum gets the archive failure status unless it is named here.
int Report(std::ostream& err, const BackupFailure& failure) {
    err << "brevano-archive: " << DescribeBackupFailure(failure) << '\n';
    const BackupProblem problem = failure.problem;
    const bool badInput = problem == BackupProblem::Damaged || problem == BackupProblem::FolderMissing ||
                          problem == BackupProblem::ArchiveMissing;
    return badInput ? kExitBadInput : kExitArchiveFailure;
}

void ReportCopy(std::ostream& out, const BackupManifest& manifest) {
    out << "created: " << manifest.created << " on " << manifest.station << " (Brevano " << manifest.programVersion
        << ")\nfiles: " << manifest.files.size() << '\n';
}

// A folder as target gets a dated copy, and older copies beyond the number the program folder
// keeps go once the new one verified.
int Backup(Paths paths, std::ostream& out, std::ostream& err) {
    const std::filesystem::path& programFolder = paths[0];
    // Read once, so that the file name, the copy itself and the date noted in the program folder
    // all carry the same moment.
    const BackupMoment now = LocalNow();
    std::error_code error;
    // With an error_code, a target that does not exist yet gives false instead of an exception and
    // is then taken as the path of the zip itself. Only an existing folder gets a dated name and,
    // further down, the rotation.
    const bool intoFolder = std::filesystem::is_directory(paths[1], error);
    const std::filesystem::path target = intoFolder ? paths[1] / BackupFileName(now) : paths[1];
    const BackupResult<BackupSummary> made = CreateBackup(programFolder, target, now, StationName());
    if (!made) return Report(err, made.failure());
    out << "backup: " << PathToUtf8(target) << '\n';
    ReportCopy(out, made->manifest);
    out << "bytes: " << made->zipBytes << "\nverified\n";
    // The copy is already made and verified at this point, so failing to note its date is only a
    // warning and the exit status stays done.
    if (!RecordVerifiedBackup(programFolder, now)) {
        err << "brevano-archive: " << PathToUtf8(programFolder) << ": the date of this copy could not be noted in "
            << "Talmiro.ini\n";
    }
    if (intoFolder) {
        // The new copy is remembered before the rotation runs, because a copy noted as verified
        // counts there without being read again.
        VerifiedCopies(paths[1]).RememberVerified(target);
        for (const auto& removed : RotateBackups(paths[1], ReadBackupSettings(programFolder).copiesToKeep)) {
            out << "removed older copy: " << PathToUtf8(removed) << '\n';
        }
    }
    return kExitDone;
}

// The span holds one path here, so paths[1] would be out of range.
int Verify(Paths paths, std::ostream& out, std::ostream& err) {
    const BackupResult<BackupSummary> verified = VerifyBackup(paths[0]);
    if (!verified) return Report(err, verified.failure());
    out << "verified: " << PathToUtf8(paths[0]) << '\n';
    ReportCopy(out, verified->manifest);
    return kExitDone;
}

// The zip comes first and the program folder second, the reverse of Backup; the programFolder
// index in the table exists to tell the two orders apart.
int Restore(Paths paths, std::ostream& out, std::ostream& err) {
    const BackupResult<RestoreSummary> restored = RestoreBackup(paths[0], paths[1], LocalNow());
    if (!restored) return Report(err, restored.failure());
    out << "restored: " << PathToUtf8(paths[0]) << " into " << PathToUtf8(paths[1]) << '\n';
    ReportCopy(out, restored->manifest);
    if (!restored->keptFolder.empty()) out << "replaced data kept in: " << PathToUtf8(restored->keptFolder) << '\n';
    return kExitDone;
}

// The arguments text is shown in the usage error and also decides how many arguments the command
// takes, so its words must be separated by single spaces and contain none themselves.
struct BackupCommand {
    std::string_view name;
    std::string_view arguments;
    int (*run)(Paths, std::ostream&, std::ostream&);
    int programFolder;  // which argument names it; -1: none
};

constexpr std::array<BackupCommand, 3> kBackupCommands = {{
    {"backup", "PROGRAM_FOLDER TARGET", &Backup, 0},
    {"verify", "FILE.zip", &Verify, -1},
    {"restore", "FILE.zip PROGRAM_FOLDER", &Restore, 1},
}};

}  // namespace

const std::string_view kBackupUsage =
    "\n"
    "Backup commands:\n"
    "  backup PROGRAM_FOLDER TARGET\n"
    "               writes the archives, settings, password file, attachments and patient\n"
    "               folders into one zip and verifies it; TARGET is the zip, or a folder\n"
    "               where a copy named Brevano_<date>_<time>.zip goes and older copies beyond\n"
    "               the number kept in Talmiro.ini (10 unless set) are removed; a copy\n"
    "               verified before counts without being read again while its size, time\n"
    "               and manifest are those noted in brevano-verifiche.json beside it\n"
    "  verify FILE.zip\n"
    "               reads every entry back against the copy's manifest (SHA-256)\n"
    "  restore FILE.zip PROGRAM_FOLDER\n"
    "               verifies the copy, then puts its data into PROGRAM_FOLDER; the data there\n"
    "               before is moved into PROGRAM_FOLDER/Ripristino_<date>_<time>\n"
    "Links among the data are copied as what they lead to; a link leading nowhere fails\n"
    "the backup, one leading outside PROGRAM_FOLDER the backup and the restore.\n"
    "A damaged copy, a copy without an archive the folder had, or a missing folder exits\n"
    "with 2; a file that cannot be read or written, a link that cannot be followed, or too\n"
    "little free space with 3.\n";

// Reports the outcome but returns nothing: the command that follows runs even after Failed. None
// and Running print no message.
void FinishInterruptedRestoreIn(const std::filesystem::path& programFolder, std::ostream& err) {
    switch (FinishInterruptedRestore(programFolder)) {
        case InterruptedRestore::Completed:
            err << "brevano-archive: " << PathToUtf8(programFolder)
                << ": an interrupted restore was completed (" << PathToUtf8(RestoreJournalPath(programFolder).filename())
                << ")\n";
            break;
        case InterruptedRestore::Failed:
            err << "brevano-archive: " << PathToUtf8(programFolder)
                << ": an interrupted restore could not be completed; its journal stays for another try\n";
            break;
        case InterruptedRestore::None:
        case InterruptedRestore::Running: break;
    }
}

// An empty result lets the caller try other commands, so it is returned only when no argument is
// given or the name is not in the table. A known name with the wrong number of arguments is a
// usage error instead.
std::optional<int> RunBackupCommand(std::span<const std::string_view> arguments, std::ostream& out,
                                    std::ostream& err) {
    if (arguments.empty()) return std::nullopt;
    for (const BackupCommand& command : kBackupCommands) {
        if (arguments[0] != command.name) continue;
        // No space means one argument, a space means two: "FILE.zip" gives 1, "PROGRAM_FOLDER
        // TARGET" gives 2. A third word would still give 2, and the paths array has room for two.
        // The size compared next includes the command name, hence wanted + 1.
        const std::size_t wanted = command.arguments.find(' ') == std::string_view::npos ? 1 : 2;
        if (arguments.size() != wanted + 1) {
            err << "brevano-archive: " << command.name << " takes " << command.arguments
                << "\nTry 'brevano-archive --help'.\n";
            return kExitUsage;
        }
        std::array<std::filesystem::path, 2> paths;
        for (std::size_t i = 0; i < wanted; ++i) paths[i] = PathFromUtf8(arguments[i + 1]);
        // Must come before the run, or a backup would copy a folder that a crash left half
        // restored. The test for a negative index keeps verify, which has no program folder, from
        // indexing the array with -1.
        if (command.programFolder >= 0) FinishInterruptedRestoreIn(paths[command.programFolder], err);
        return command.run(Paths(paths.data(), wanted), out, err);
    }
    return std::nullopt;
}

}  // namespace brevano::tool
