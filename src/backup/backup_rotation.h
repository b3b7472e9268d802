// The copies in a backup folder, and keeping only the newest ones that verify.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "backup/backup_moment.h"

namespace brevano {

struct BackupCopy {
    std::filesystem::path file;
    BackupMoment moment;  // from its name
    std::uint64_t bytes = 0;
};

// The copies named as CreateBackup's callers name them, newest first.
std::vector<BackupCopy> ListBackupCopies(const std::filesystem::path& folder);

// Keeps the keep newest copies that verify (as remembered beside them: VerifiedCopies), and
// every copy newer than the oldest of them; removes the older ones. Nothing is removed unless
// keep copies verify. Returns what was removed.
std::vector<std::filesystem::path> RotateBackups(const std::filesystem::path& folder, int keep);

}  // namespace brevano
