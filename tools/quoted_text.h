// Texts from the command line or the input, quoted in messages.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace brevano::tool {

// The text in quotes, its start only when it is long, so a message stays one readable line.
inline std::string Quoted(std::string_view text) {
    constexpr std::size_t kShown = 40;
    if (text.size() <= kShown) return "\"" + std::string(text) + "\"";
    std::size_t end = kShown;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;  // not inside a character
    return "\"" + std::string(text.substr(0, end)) + "...\"";
}

}  // namespace brevano::tool
