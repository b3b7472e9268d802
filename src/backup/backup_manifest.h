// "brevano-backup.json", the entry of a backup that says what it holds: the program version,
// when and on which station it was made, and every file's size and SHA-256.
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
    bool operator==(const BackupManifest&) const = default;
};

std::string SerializeManifest(const BackupManifest& manifest);
// Nothing when text is not a manifest of this form.
std::optional<BackupManifest> ParseManifest(std::string_view text);

}  // namespace brevano
