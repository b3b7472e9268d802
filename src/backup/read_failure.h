// Why a file of the program folder could not be read, in the system's own words, so a failed
// backup names the real cause ("Permission denied") rather than a guess.
#pragma once

#include <filesystem>
#include <string>

namespace brevano {

// Tries the file again to learn why it cannot be read.
std::string WhyUnreadable(const std::filesystem::path& file);

}  // namespace brevano
