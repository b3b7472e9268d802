// Text that must stay on one line (a one-line field, a list entry, a printed row).
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "core/eight_bytes.h"
#include "core/field.h"
#include "core/text_codec.h"

namespace brevano {

// Each line break (CR LF, CR, LF, NEL, U+2028, U+2029) as one blank.
std::string OneLine(std::string_view utf8);
void AppendOneLine(std::string_view utf8, std::string& out);

// Where the run of printable ASCII bytes from p ends: at a control byte (a line break among
// them) or one beyond ASCII. Eight bytes at a time: a byte below 0x20 borrows when 0x20 is
// taken from it, one of 0x80 or more has its high bit; the lowest flagged byte is always a
// true one. Fewer than eight bytes left after eight or more are looked at as the last eight,
// those before them already known to be plain.
inline const char* PlainAsciiEnd(const char* p, const char* end) {
    if constexpr (std::endian::native == std::endian::little) {
        const auto firstFlagged = [](const char* from) -> const char* {
            const std::uint64_t word = EightBytesAt(from);
            const std::uint64_t flagged = ((word - 0x20 * kEachByte) | word) & kHighBits;
            return flagged == 0 ? nullptr : from + std::countr_zero(flagged) / 8;
        };
        if (end - p >= 8) {
            for (; end - p >= 8; p += 8) {
                if (const char* flagged = firstFlagged(p)) return flagged;
            }
            if (p == end) return end;
            const char* flagged = firstFlagged(end - 8);
            return flagged ? flagged : end;
        }
    }
    while (p < end && static_cast<unsigned char>(*p) >= 0x20 && static_cast<unsigned char>(*p) < 0x80) ++p;
    return p;
}

// Appends to room already made, as std::string appends: a line written in place, without a
// check of the room at every piece.
struct WrittenText {
    char* end;

    void append(const char* bytes, std::size_t count) {
        std::memcpy(end, bytes, count);
        end += count;
    }
    void append(std::size_t count, char c) {
        std::memset(end, c, count);
        end += count;
    }
    WrittenText& operator+=(std::string_view text) {
        append(text.data(), text.size());
        return *this;
    }
    WrittenText& operator+=(char c) {
        *end++ = c;
        return *this;
    }
};

// The most bytes a stored byte takes on one line: three, in UTF-8.
inline constexpr std::size_t kMostLineBytesPerStoredByte = 3;

// Appends the decoded, trimmed text of a stored field (see field.h) as AppendOneLine would, cut
// to at most maxCharacters characters; yields the characters appended. Straight from the
// stored bytes, without a decoded copy: the lists build a line for every record of an archive.
// Text: std::string or WrittenText.
template <typename Text>
std::size_t AppendFieldOnOneLine(std::span<const char> field, std::size_t maxCharacters, Text& out) {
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
            out += Utf8OfWindows1252(*p++);
        }
        ++characters;
    }
    return characters;
}

// The field as a column of a fixed-pitch line: on one line, cut or padded with blanks to width
// characters.
template <typename Text>
void AppendFieldColumn(std::span<const char> field, std::size_t width, Text& out) {
    out.append(width - AppendFieldOnOneLine(field, width, out), ' ');
}

}  // namespace brevano
