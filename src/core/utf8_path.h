// Paths from and to UTF-8 text, the encoding of every string in core. On Windows a plain
// std::string given to std::filesystem::path is read in the system's code page instead.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace brevano {

inline std::filesystem::path PathFromUtf8(std::string_view utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string PathToUtf8(const std::filesystem::path& path) {
    const std::u8string utf8 = path.u8string();
    return std::string(utf8.begin(), utf8.end());
}

}  // namespace brevano
