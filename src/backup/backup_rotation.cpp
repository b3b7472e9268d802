/*
 * Finds the copies in a folder by their names and deletes the oldest once enough newer ones
 * verify. Rotation relies on the list being sorted newest first: it walks down from the newest,
 * counts those that verify, and takes whatever lies beyond the last one counted as removable.
 */
#include "backup/backup_rotation.h"

#include <algorithm>
#include <system_error>

#include "backup/verified_copies.h"
#include "core/utf8_path.h"

namespace brevano {

std::vector<BackupCopy> ListBackupCopies(const std::filesystem::path& folder) {
    std::vector<BackupCopy> copies;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::optional<BackupMoment> moment = MomentOfBackupFile(PathToUtf8(it->path().filename()));
        if (!moment || !it->is_regular_file(error)) continue;
        copies.push_back({it->path(), *moment, it->file_size(error)});
    }
    std::sort(copies.begin(), copies.end(), [](const BackupCopy& a, const BackupCopy& b) { return a.moment > b.moment; });
    return copies;
}

std::vector<std::filesystem::path> RotateBackups(const std::filesystem::path& folder, int keep) {
    const std::vector<BackupCopy> copies = ListBackupCopies(folder);
    VerifiedCopies known(folder);
    int verified = 0;
    // Ends as the index of the first copy to remove: with keep 2 and copies good, bad, good, good
    // it stops at 3, so the fourth goes.
    std::size_t oldestKept = 0;
    for (; oldestKept < copies.size() && verified < keep; ++oldestKept) {
        if (known.Verifies(copies[oldestKept].file)) ++verified;
    }
    std::vector<std::filesystem::path> removed;
    if (verified < keep) return removed;
    for (std::size_t i = oldestKept; i < copies.size(); ++i) {
        std::error_code error;
        if (std::filesystem::remove(copies[i].file, error)) removed.push_back(copies[i].file);
    }
    return removed;
}

}  // namespace brevano
