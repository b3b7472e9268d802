// "brevano-backup.json", the entry of a backup that says what it holds: the program version,
// when and on which station it was made, every file's size and SHA-256, and which archives the
// program folder did not have.
//
// Names are the file system's bytes. JSON holds only UTF-8 text, so the manifest writes each
// name as UTF-8 with every byte that is not part of a UTF-8 character, and every '%', as "%XX"
// (two upper-case hex digits), and says so under "name_encoding". A manifest without that key
// (an earlier copy) holds its names as they are.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brevano {

inline constexpr std::string_view kManifestEntryName = "brevano-backup.json";

struct ManifestFile {
    std::string name;  // entry name, '/' between parts
    std::uint64_t size = 0;
    std::string sha256;  // lowercase hex
    bool operator==(const ManifestFile&) const = default;
};

struct BackupManifest {
    std::string programVersion;
    std::string created;  // "yyyy-mm-dd hh:mm:ss", local time of the station
    std::string station;
    std::vector<std::string> folders;  // entry names ending in '/'
    std::vector<ManifestFile> files;
    // The archives the program folder did not have; nothing in a copy made before this was said.
    std::optional<std::vector<std::string>> absentArchives;
    bool operator==(const BackupManifest&) const = default;
};

std::string SerializeManifest(const BackupManifest& manifest);
// Nothing when text is not a manifest of this form.
std::optional<BackupManifest> ParseManifest(std::string_view text);

}  // namespace brevano
