#include "core/one_line.h"

#include <algorithm>
#include <array>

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

std::string OneLine(std::string_view utf8) {
    std::string line;
    line.reserve(utf8.size());
    AppendOneLine(utf8, line);
    return line;
}

}  // namespace brevano
