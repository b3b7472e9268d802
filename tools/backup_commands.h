// brevano-archive's backup commands, for scheduled copies and support staff: the same
// functions the program's backup window calls.
//   backup PROGRAM_FOLDER TARGET   (TARGET a .zip file, or a folder: a dated copy, older ones rotated)
//   verify FILE.zip
//   restore FILE.zip PROGRAM_FOLDER
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <span>
#include <string_view>

namespace brevano::tool {

// The exit status of the backup command the arguments name; nothing when they name another.
std::optional<int> RunBackupCommand(std::span<const std::string_view> arguments, std::ostream& out,
                                    std::ostream& err);

// Completes a restore of programFolder that a crash stopped midway, and says so on err;
// every command runs it first on the program folder it works in.
void FinishInterruptedRestoreIn(const std::filesystem::path& programFolder, std::ostream& err);

extern const std::string_view kBackupUsage;

}  // namespace brevano::tool
