// Fills a program folder with a large archive of made-up cards, for benchmarks and for trying
// the program with a full archive.
#pragma once

#include <cstdint>
#include <filesystem>

#include "core/archive_result.h"

namespace brevano::bench {

enum class GeneratedArchive { Patients, Certificates };

// Appends count cards to the archive of that kind in folder (creating it), in one locked
// session. The same seed gives the same cards.
ArchiveStatus GenerateArchive(const std::filesystem::path& folder, GeneratedArchive kind,
                              std::int32_t count, std::uint32_t seed = 1);

}  // namespace brevano::bench
