// The backup's settings in "Talmiro.ini", section "Copia di sicurezza": where copies go, how
// many to keep, after how many days the launcher reminds, and when the last verified copy was
// made (by the program or by the command-line tool).
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "backup/backup_moment.h"

namespace brevano {

struct BackupSettings {
    // UTF-8; empty: none chosen yet, copies go to the program folder's "Backup"; a relative
    // path lies inside the program folder and moves with it.
    std::string folder;
    int copiesToKeep = 10;
    int reminderDays = 7;
    std::optional<BackupMoment> lastVerified;
};

BackupSettings ReadBackupSettings(const std::filesystem::path& programFolder);
bool WriteBackupSettings(const std::filesystem::path& programFolder, const BackupSettings& settings);

// The folder where copies go.
std::filesystem::path BackupFolder(const std::filesystem::path& programFolder, const BackupSettings& settings);

// What the settings keep for the chosen folder: relative inside the program folder, else whole.
std::string BackupFolderSetting(const std::filesystem::path& programFolder, const std::filesystem::path& chosen);

// Notes a copy made and verified at moment, keeping the other settings.
bool RecordVerifiedBackup(const std::filesystem::path& programFolder, const BackupMoment& moment);

struct BackupReminder {
    std::optional<int> daysAgo;  // nothing: no verified copy was ever made
};

// The reminder to show at start, when the last verified copy is older than the days chosen.
std::optional<BackupReminder> DueBackupReminder(const BackupSettings& settings, const BackupMoment& now);

}  // namespace brevano
