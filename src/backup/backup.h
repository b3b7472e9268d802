// Verified copies of the program folder's data, and their restoring.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "backup/backup_failure.h"
#include "backup/backup_manifest.h"
#include "backup/backup_moment.h"
#include "backup/backup_progress.h"

namespace brevano {

struct BackupSummary {
    BackupManifest manifest;
    std::uint64_t zipBytes = 0;
};

// Writes the data of programFolder as one zip to a temporary name beside targetFile, reads it
// back against its manifest and only then renames it to targetFile. On failure nothing is
// left behind and an older targetFile stays as it was.
BackupResult<BackupSummary> CreateBackup(const std::filesystem::path& programFolder,
                                         const std::filesystem::path& targetFile, const BackupMoment& now,
                                         const std::string& station, const BackupProgress& progress = {});

// Reads every entry of an existing copy back against its manifest.
BackupResult<BackupSummary> VerifyBackup(const std::filesystem::path& zipFile, const BackupProgress& progress = {});

struct RestoreSummary {
    BackupManifest manifest;
    // Where the data that was replaced now lies; empty when there was none.
    std::filesystem::path keptFolder;
};

// Verifies the copy, then puts its data into programFolder. The data there before is moved
// (never deleted) into "Ripristino_<now>"; the archives are held under their exclusive lock
// while they are exchanged. On failure programFolder is as it was.
BackupResult<RestoreSummary> RestoreBackup(const std::filesystem::path& zipFile,
                                           const std::filesystem::path& programFolder, const BackupMoment& now,
                                           const BackupProgress& progress = {});

// The version this program writes into its copies.
std::string ProgramVersion();

// This computer's name, as the manifest records it.
std::string StationName();

}  // namespace brevano
