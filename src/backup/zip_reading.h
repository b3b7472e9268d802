// Reads a backup back: the manifest, then every entry, each compared with the manifest by
// size and SHA-256. A name outside the program's data or an entry the manifest does not
// list (or the reverse) makes the copy damaged, and so does an archive of other than whole
// records; a copy without an archive is refused unless its manifest says the program folder
// had none. No entry is read beyond the size it declares (and one byte, to see that it lies).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "backup/backup_failure.h"
#include "backup/backup_manifest.h"
#include "backup/backup_progress.h"

namespace brevano {

// Where a restore puts what it reads; every call but Prepare returns false when it could not.
class BackupEntryTarget {
public:
    virtual ~BackupEntryTarget() = default;
    // Called once the manifest is read and checked, before any entry.
    virtual std::optional<BackupFailure> Prepare(const BackupManifest& manifest) = 0;
    virtual bool Folder(const std::string& name) = 0;
    virtual bool BeginFile(const std::string& name) = 0;
    virtual bool Write(std::string_view bytes) = 0;
    // Called only for a file whose bytes matched the manifest.
    virtual bool EndFile() = 0;
};

// The manifest of a whole, undamaged copy; target (when given) receives every folder and file.
BackupResult<BackupManifest> ReadBackup(const std::filesystem::path& zipFile, BackupEntryTarget* target,
                                        const BackupProgress& progress);

}  // namespace brevano
