/*
 * Returns the host name, empty on failure.
 */
#include <unistd.h>

#include <array>

#include "backup/backup.h"

namespace brevano {

std::string StationName() {
    std::array<char, 256> name{};
    // The last byte stays zero, so a truncated name is still terminated.
    if (::gethostname(name.data(), name.size() - 1) != 0) return {};
    return name.data();
}

}  // namespace brevano
