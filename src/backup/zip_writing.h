// Writes the data of a program folder as a zip: each file read once (the archives block by block
// under their shared lock, see ArchiveBlocks), hashed while it is written, and the manifest of
// what was read as the last entry. Nothing is held whole in memory but the manifest.
#pragma once

#include <filesystem>
#include <vector>

#include "backup/backup_contents.h"
#include "backup/backup_failure.h"
#include "backup/backup_manifest.h"
#include "backup/backup_progress.h"
#include "core/file_replacer.h"

namespace brevano {

// heading: the manifest without folders and files, which come from what is written. A
// failure to write names copyName, the file the doctor knows, not output's temporary.
BackupResult<BackupManifest> WriteBackupZip(const std::vector<BackupItem>& items, BackupManifest heading,
                                            FileReplacer& output, const std::filesystem::path& copyName,
                                            const BackupProgress& progress);

}  // namespace brevano
