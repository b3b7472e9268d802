// What of the program folder a backup holds: the two archives, the settings and password
// files, "Documenti_Allegati" and the "Paziente_<n>" folders, with everything in them. Never
// the executable, the guide, exports or temporary files.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "backup/backup_failure.h"

namespace brevano {

struct BackupItem {
    std::string name;  // relative to the program folder, '/' between parts, UTF-8
    bool folder = false;
    bool sharedArchive = false;  // read under the archive lock other stations take
};

// Whether a name directly in the program folder is data a backup holds.
bool IsDataItemName(std::string_view name);

// Whether an entry name of a backup is a safe relative path inside a data item: no "..",
// no root, no backslash, no empty part.
bool IsRestorableEntryName(std::string_view name);

// Every folder and file a backup of programFolder holds, folders before what they contain.
BackupResult<std::vector<BackupItem>> ListBackupItems(const std::filesystem::path& programFolder);

// The data items directly in programFolder now, as paths.
std::vector<std::filesystem::path> CurrentDataItems(const std::filesystem::path& programFolder);

// The first part of an entry name: the data item it belongs to.
std::string_view TopItemOf(std::string_view entryName);

}  // namespace brevano
