/*
 * Turns a failure into one line of English text: the subject, a fixed reason for its kind and,
 * when known, the detail in brackets.
 */
#include "backup/backup_failure.h"

namespace brevano {
namespace {

std::string_view Reason(BackupProblem problem) {
    // There is no default case, so compilers that check switches over enumerations can point out a
    // kind added without a reason.
    switch (problem) {
        case BackupProblem::FolderMissing: return "the folder does not exist";
        case BackupProblem::ReadFailed: return "cannot be read";
        case BackupProblem::ArchiveLocked: return "is locked by another station";
        case BackupProblem::WriteFailed: return "cannot be written (disk full or no permission)";
        case BackupProblem::Damaged: return "is damaged or not a Brevano backup";
        case BackupProblem::MoveFailed: return "cannot be moved aside";
        case BackupProblem::LinkOutside: return "is a link that leads outside the program folder";
        case BackupProblem::LinkBroken: return "is a link that leads to no data";
        case BackupProblem::NotCopyable: return "cannot be held by a copy";
        case BackupProblem::ArchiveMissing: return "lacks an archive the program folder may have had";
        case BackupProblem::NoSpace: return "has not enough free space";
    }
    return "failed";
}

}  // namespace

std::string DescribeBackupFailure(const BackupFailure& failure) {
    std::string text = failure.subject + ": " + std::string(Reason(failure.problem));
    // Without a detail the brackets are left out, as in "Pazienti.pro: is locked by another
    // station".
    if (!failure.detail.empty()) text += " (" + failure.detail + ")";
    return text;
}

}  // namespace brevano
