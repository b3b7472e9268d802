#include "core/one_line.h"

#include <algorithm>
#include <array>

#include "core/field.h"
#include "core/text_codec.h"

namespace brevano {
namespace {

// The UTF-8 forms of the breaks; CR LF comes first so that it counts as one.
constexpr std::array<std::string_view, 6> kLineBreaks = {"\r\n", "\r", "\n", "\xC2\x85", "\xE2\x80\xA8",
                                                         "\xE2\x80\xA9"};
// The first byte of each break: text without them is copied in runs.
constexpr std::string_view kBreakLeads = "\r\n\xC2\xE2";

}  // namespace

void AppendOneLine(std::string_view utf8, std::string& out) {
    while (!utf8.empty()) {
        const std::size_t lead = std::min(utf8.find_first_of(kBreakLeads), utf8.size());
        out.append(utf8.substr(0, lead));
        utf8.remove_prefix(lead);
        if (utf8.empty()) break;
        const auto found = std::ranges::find_if(kLineBreaks, [&](std::string_view b) { return utf8.starts_with(b); });
        if (found == kLineBreaks.end()) {
            out += utf8.front();  // a lead byte of another character
            utf8.remove_prefix(1);
            continue;
        }
        out += ' ';
        utf8.remove_prefix(found->size());
    }
}

std::size_t AppendFieldOnOneLine(std::span<const char> field, std::size_t maxCharacters, std::string& out) {
    // Every stored byte is one character, and of the breaks only CR and LF exist in
    // Windows-1252 (its 0x85 is an ellipsis, not NEL).
    const std::string_view bytes = TrimBlanks(StoredBytes(field));
    std::size_t characters = 0;
    std::size_t i = 0;
    while (i < bytes.size() && characters < maxCharacters) {
        const auto isBreak = [](char c) { return c == '\r' || c == '\n'; };
        const auto run = static_cast<std::size_t>(std::find_if(bytes.begin() + i, bytes.end(), isBreak) - bytes.begin());
        const std::size_t taken = std::min(run - i, maxCharacters - characters);
        AppendWindows1252AsUtf8(bytes.substr(i, taken), out);
        characters += taken;
        i += taken;
        if (i == run && i < bytes.size() && characters < maxCharacters) {
            out += ' ';
            ++characters;
            i += bytes.compare(i, 2, "\r\n") == 0 ? 2 : 1;
        }
    }
    return characters;
}

void AppendFieldColumn(std::span<const char> field, std::size_t width, std::string& out) {
    out.append(width - AppendFieldOnOneLine(field, width, out), ' ');
}

std::string OneLine(std::string_view utf8) {
    std::string line;
    line.reserve(utf8.size());
    AppendOneLine(utf8, line);
    return line;
}

}  // namespace brevano
