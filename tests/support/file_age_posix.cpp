/*
 * Sets a path's last write time back by whole hours, counted from the file clock's now.
 */
#include <chrono>

#include "support/file_age.h"

namespace brevano::test {

void MakeWrittenHoursAgo(const std::filesystem::path& path, int hours) {
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - std::chrono::hours(hours));
}

}  // namespace brevano::test
