#include "checks/plain_letters.h"

#include <array>
#include <cstdint>

#include "core/text_codec.h"

namespace brevano {
namespace {

// Latin-1 letters U+00C0 to U+00FF by their plain form; 0 for the two signs among them.
constexpr std::array<const char*, 64> kLatin1Letters = {
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",  // U+00C0
    "D", "N", "O", "O", "O", "O", "O",  nullptr, "O", "U", "U", "U", "U", "Y", "TH", "SS",
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",  // U+00E0
    "D", "N", "O", "O", "O", "O", "O",  nullptr, "O", "U", "U", "U", "U", "Y", "TH", "Y",
};

// The other letters of Windows-1252.
struct OtherLetter {
    char32_t codePoint;
    const char* plain;
};
constexpr std::array<OtherLetter, 7> kOtherLetters = {{
    {U'\u0152', "OE"}, {U'\u0153', "OE"}, {U'\u0160', "S"}, {U'\u0161', "S"},
    {U'\u0178', "Y"},  {U'\u017D', "Z"},  {U'\u017E', "Z"},
}};

// The next code point of text, consumed; U+FFFD for a malformed sequence.
char32_t NextCodePoint(std::string_view& text) {
    const auto lead = static_cast<std::uint8_t>(text.front());
    const std::size_t length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : lead >> 3 == 0x1E ? 4 : 0;
    if (length == 0 || length > text.size()) {
        text.remove_prefix(1);
        return U'\uFFFD';
    }
    char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<std::uint8_t>(text[i]);
        if (next >> 6 != 0x2) {
            text.remove_prefix(1);
            return U'\uFFFD';
        }
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    text.remove_prefix(length);
    return codePoint;
}

const char* PlainFormOf(char32_t c) {
    if (c >= U'\u00C0' && c <= U'\u00FF') return kLatin1Letters[c - U'\u00C0'];
    for (const OtherLetter& letter : kOtherLetters) {
        if (letter.codePoint == c) return letter.plain;
    }
    return nullptr;
}

}  // namespace

std::string PlainCapitals(std::string_view utf8) {
    // The text as the card stores it: a letter the code page lacks has become its base letter.
    const std::string stored = Windows1252ToUtf8(Utf8ToWindows1252(utf8));
    std::string_view text = stored;
    std::string plain;
    while (!text.empty()) {
        const char32_t c = NextCodePoint(text);
        if ((c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9')) {
            plain += static_cast<char>(c);
        } else if (c >= U'a' && c <= U'z') {
            plain += static_cast<char>(c - U'a' + U'A');
        } else if (const char* form = PlainFormOf(c)) {
            plain += form;
        }
    }
    return plain;
}

}  // namespace brevano
