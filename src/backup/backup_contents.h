// What of the program folder a backup holds: the two archives, the settings and password
// files, "Documenti_Allegati" and the "Paziente_<n>" folders, with everything in them. Never
// the executable, the guide, exports or temporary files. A data item reached through a
// symbolic link is held as the data the link leads to, as long as that lies inside the
// program folder; a link leading elsewhere or nowhere fails the listing, so a copy never
// leaves out a data item unnoticed.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backup/backup_failure.h"

namespace brevano {

struct BackupItem {
    std::string name;  // relative to the program folder, '/' between parts, the file system's bytes
    bool folder = false;
    bool sharedArchive = false;  // read under the archive lock other stations take
    std::filesystem::path source;  // where a file's bytes are read: itself, or what its link leads to
};

// The two archives, in the order copies list them.
inline constexpr std::string_view kArchiveNames[] = {"Pazienti.pro", "Certificati.pro"};

// The size of one record of the archive called name; 0 when name is no archive.
std::size_t ArchiveRecordSize(std::string_view name);

// Whether a name directly in the program folder is data a backup holds.
bool IsDataItemName(std::string_view name);

// Whether an entry name of a backup is a safe relative path inside a data item, of the right
// kind: an archive, the settings or the password file only as that file itself; a folder
// (ending in '/') or a file only inside a data folder. No "..", no root, no backslash, no
// colon, no empty part.
bool IsRestorableEntryName(std::string_view name);

// Every folder and file a backup of programFolder holds, folders before what they contain.
BackupResult<std::vector<BackupItem>> ListBackupItems(const std::filesystem::path& programFolder);

// The archives a copy of these items lacks because the folder has none.
std::vector<std::string> AbsentArchives(const std::vector<BackupItem>& items);

// The data items directly in programFolder now, as paths; links among them are the links
// themselves, so moving one never touches what it leads to.
std::vector<std::filesystem::path> CurrentDataItems(const std::filesystem::path& programFolder);

// The first data item of programFolder that is a link leading outside it: a restore would
// put a file of its own in the link's place and leave the data there stale.
std::optional<BackupFailure> LinkLeavingFolder(const std::filesystem::path& programFolder);

// The first part of an entry name: the data item it belongs to.
std::string_view TopItemOf(std::string_view entryName);

}  // namespace brevano
