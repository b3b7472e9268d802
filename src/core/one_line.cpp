#include "core/one_line.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "core/field.h"
#include "core/text_codec.h"

namespace brevano {
namespace {

// The UTF-8 forms of the breaks; CR LF comes first so that it counts as one.
constexpr std::array<std::string_view, 6> kLineBreaks = {"\r\n", "\r", "\n", "\xC2\x85", "\xE2\x80\xA8",
                                                         "\xE2\x80\xA9"};
// The first byte of each break: text without them is copied in runs.
constexpr std::string_view kBreakLeads = "\r\n\xC2\xE2";

// Where the run of printable ASCII bytes from p ends: at a control byte (a line break among them)
// or one beyond ASCII. Eight bytes at a time: a byte below 0x20 borrows when 0x20 is taken from
// it, one of 0x80 or more has its high bit; the lowest flagged byte is always a true one.
const char* PlainAsciiEnd(const char* p, const char* end) {
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighBits = 0x80 * kOnes;
    if constexpr (std::endian::native == std::endian::little) {
        for (; end - p >= 8; p += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, p, sizeof word);
            if (const std::uint64_t flagged = ((word - 0x20 * kOnes) | word) & kHighBits; flagged != 0)
                return p + std::countr_zero(flagged) / 8;
        }
    }
    while (p < end && static_cast<unsigned char>(*p) >= 0x20 && static_cast<unsigned char>(*p) < 0x80) ++p;
    return p;
}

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
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    std::size_t characters = 0;
    while (p < end && characters < maxCharacters) {
        const std::size_t room = maxCharacters - characters;
        const char* const plain = PlainAsciiEnd(p, static_cast<std::size_t>(end - p) <= room ? end : p + room);
        out.append(p, static_cast<std::size_t>(plain - p));
        characters += static_cast<std::size_t>(plain - p);
        p = plain;
        if (p == end || characters == maxCharacters) break;
        if (*p == '\r' || *p == '\n') {
            out += ' ';
            p += *p == '\r' && p + 1 < end && p[1] == '\n' ? 2 : 1;
        } else {
            AppendWindows1252AsUtf8({p++, 1}, out);
        }
        ++characters;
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
