// A program folder with data of every kind a backup holds and files it must leave out, and
// the folder tree as bytes, to compare a restored folder with the original.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "backup/backup_moment.h"

namespace brevano::test {

// Relative path ('/' between parts, folders ending in '/') to contents (empty for folders).
using Tree = std::map<std::string, std::string>;

Tree TreeOf(const std::filesystem::path& folder);
// Only what a backup holds: the data items of the program folder.
Tree DataTreeOf(const std::filesystem::path& programFolder);

// Two archives with cards, the settings and password files, attachments (one with letters
// outside the Windows code page in its name), patient folders (one empty, one nested), and
// beside them the program, the guide, an export and leftover temporary files. variant
// changes the data's contents.
void FillProgramFolder(const std::filesystem::path& folder, int variant = 0);

// Bytes of every value, different for each seed.
std::string SampleBytes(std::size_t size, unsigned seed);

inline constexpr BackupMoment kMorning{2026, 12, 15, 9, 30, 5};
inline const std::string kStation = "STUDIO-1";

}  // namespace brevano::test
