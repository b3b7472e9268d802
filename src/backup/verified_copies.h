// What is known of the copies in a backup folder: each copy's last verification, remembered in
// "brevano-verifiche.json" beside the copies, so listing them does not read every copy whole
// again. A remembered result holds while the copy keeps the size, modification time and
// manifest it had when it was read; a copy changed in any of them is read again. Damage that
// keeps all three (a medium failing in place) shows only when the copy is read whole: Verify
// does so on demand.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "backup/backup.h"
#include "backup/backup_progress.h"

namespace brevano {

inline constexpr std::string_view kVerifiedCopiesFileName = "brevano-verifiche.json";

class VerifiedCopies {
public:
    // Reads what is remembered of the copies in folder; an unreadable file remembers nothing.
    explicit VerifiedCopies(const std::filesystem::path& folder);

    // Whether the copy verifies: as remembered when it has not changed since, otherwise read
    // whole now and remembered.
    bool Verifies(const std::filesystem::path& copy);

    // Reads the copy whole against its manifest, whatever is remembered, and remembers it.
    BackupResult<BackupSummary> Verify(const std::filesystem::path& copy, const BackupProgress& progress = {});

    // Notes a copy read whole just now, as CreateBackup reads what it wrote.
    void RememberVerified(const std::filesystem::path& copy);

    // What makes a remembered result hold.
    struct Identity {
        std::uint64_t size = 0;
        std::int64_t modified = 0;  // ticks of the file system's clock
        std::string manifestSha256;
        bool operator==(const Identity&) const = default;
    };

private:
    struct Remembered {
        Identity identity;
        bool sound = false;
    };

    void Remember(const std::filesystem::path& copy, const Identity& identity, bool sound);

    std::filesystem::path file_;
    std::map<std::string, Remembered> copies_;  // by file name, so the folder may move
};

}  // namespace brevano
