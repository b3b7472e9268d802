// Conversion between the program's UTF-8 texts and the Windows-1252 bytes of its files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brevano {

// The one rule for text on its way into a file: composed (NFC), then Windows-1252. A letter
// the code page lacks becomes its base Latin letter (S with comma: S, L with stroke: L); what
// has no Latin form (and a malformed UTF-8 sequence) becomes the replacement character.
struct Windows1252Text {
    std::string bytes;
    bool changed = false;  // the bytes say less than the composed input (a letter replaced)
};
Windows1252Text EncodeWindows1252(std::string_view utf8, char replacement);

// The rule above with '?' as the replacement.
std::string Utf8ToWindows1252(std::string_view utf8);
std::string Utf8ToWindows1252(std::string_view utf8, bool& changed);

// The code page's byte for one code point, as it stands (no composition, no fallback).
std::optional<char> CodePointToWindows1252(char32_t codePoint);

// The bytes Windows1252ToUtf8 turns into utf8 exactly, if any: every character of utf8 as it
// stands has a byte of its own. Nothing for a character the code page lacks, a combining mark
// included, or for bytes that are not UTF-8.
std::optional<std::string> ExactWindows1252(std::string_view utf8);

// Converts Windows-1252 bytes to UTF-8. The five bytes the code page leaves undefined map to
// the control characters of the same value, as Windows does, so every byte round-trips.
std::string Windows1252ToUtf8(std::string_view bytes);

// The UTF-8 form of one Windows-1252 byte, one to three bytes long.
std::string_view Utf8OfWindows1252(char byte);

// Appends the UTF-8 form of bytes to out (the allocation-free core of Windows1252ToUtf8).
void AppendWindows1252AsUtf8(std::string_view bytes, std::string& out);

// Removes characters of code 32 or below from both ends. Works on UTF-8 and on
// Windows-1252 alike, since those codes are single ASCII bytes in both. Inline: the lists
// trim every field of every line.
inline std::string_view TrimBlanks(std::string_view text) {
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

// Whether c continues a UTF-8 character rather than starting one.
constexpr bool IsUtf8ContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// How many characters utf8 holds, as a column of a list counts them.
constexpr std::size_t Utf8Characters(std::string_view utf8) {
    std::size_t characters = 0;
    for (const char c : utf8) characters += IsUtf8ContinuationByte(c) ? 0 : 1;
    return characters;
}

// The case folding the searches share: only the letters A to Z change case, every other byte
// stands as it is. The same on UTF-8 and on Windows-1252, where those letters are single bytes.
constexpr char LowerAZ(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
std::string LowerAZ(std::string_view text);

}  // namespace brevano
