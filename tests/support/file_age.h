// Ages a file or a folder: what is left behind by an interrupted run counts as old only after a
// while.
#pragma once

#include <filesystem>

namespace brevano::test {

// Sets the time path was last written to that many hours ago. A folder too: on Windows the
// library's own call cannot change a folder's time.
void MakeWrittenHoursAgo(const std::filesystem::path& path, int hours);

}  // namespace brevano::test
