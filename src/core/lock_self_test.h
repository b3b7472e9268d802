// Whether byte-range locks hold in a folder: a lock another process takes on a file there must
// be seen as held here. Some network file systems grant every lock and keep none; stations
// sharing such a folder would overwrite each other's saves.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string_view>

namespace brevano {

// The program started with this argument and a file is the other process of the test.
inline constexpr std::string_view kLockHolderArgument = "--tieni-blocco";
inline constexpr std::string_view kLockHeldReply = "held";

// The other process: takes the exclusive lock on file, replies whether it has it (a line on
// out: kLockHeldReply or something else) and keeps it until in ends.
void HoldLockUntilInputEnds(const std::filesystem::path& file, std::istream& in, std::ostream& out);

// Whether the lock on file is seen as held; nothing when file cannot be opened.
std::optional<bool> LockSeenAsHeld(const std::filesystem::path& file);

// The name of the file the test locks, in folder, for this process.
std::filesystem::path LockTestFile(const std::filesystem::path& folder);

}  // namespace brevano
