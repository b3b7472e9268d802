#include "core/text_codec.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "core/unicode_normalization.h"

namespace brevano {
namespace {

// Unicode code points of the bytes 0x80 to 0x9F; the undefined ones map to themselves.
constexpr std::array<char32_t, 32> kHighControlBlock = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

constexpr char32_t ByteToCodePoint(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F ? kHighControlBlock[byte - 0x80] : char32_t{byte};
}

// The UTF-8 form of each of the 256 bytes, built once: decoding is a table copy per byte.
struct Utf8Form {
    std::array<char, 3> bytes{};
    std::uint8_t length = 0;
};

constexpr Utf8Form EncodeUtf8(char32_t cp) {
    Utf8Form form;
    if (cp < 0x80) {
        form.bytes[0] = static_cast<char>(cp);
        form.length = 1;
    } else if (cp < 0x800) {
        form.bytes[0] = static_cast<char>(0xC0 | (cp >> 6));
        form.bytes[1] = static_cast<char>(0x80 | (cp & 0x3F));
        form.length = 2;
    } else {
        form.bytes[0] = static_cast<char>(0xE0 | (cp >> 12));
        form.bytes[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        form.bytes[2] = static_cast<char>(0x80 | (cp & 0x3F));
        form.length = 3;
    }
    return form;
}

constexpr auto kUtf8OfByte = [] {
    std::array<Utf8Form, 256> table{};
    for (int b = 0; b < 256; ++b) table[b] = EncodeUtf8(ByteToCodePoint(static_cast<unsigned char>(b)));
    return table;
}();

// The end of the run of ASCII bytes starting at p, eight bytes at a time: archive texts are
// mostly ASCII, and a run is appended in one piece. A text of eight bytes or more ends with
// one more word laid over the last eight bytes, whose leading bytes are known to be ASCII.
const char* SkipAscii(const char* p, const char* end) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    const auto firstHighByte = [](const char* at) -> std::uint64_t {
        std::uint64_t word = 0;
        std::memcpy(&word, at, sizeof word);
        word &= kHighBits;
        if (word == 0) return sizeof word;
        const int bit =
            std::endian::native == std::endian::little ? std::countr_zero(word) : std::countl_zero(word);
        return static_cast<std::uint64_t>(bit) / 8;
    };
    if (end - p < 8) {
        while (p < end && static_cast<unsigned char>(*p) < 0x80) ++p;
        return p;
    }
    for (; end - p >= 8; p += 8) {
        if (const std::uint64_t high = firstHighByte(p); high < 8) return p + high;
    }
    if (p == end) return p;
    return end - 8 + firstHighByte(end - 8);
}

// Reads one code point from UTF-8 at pos and advances pos; a malformed sequence yields
// U+FFFD (which encodes as '?') and skips one byte.
char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    int extra = 0;
    char32_t cp = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        ++pos;
        return 0xFFFD;
    }
    if (pos + extra >= text.size()) {
        ++pos;
        return 0xFFFD;
    }
    for (int i = 1; i <= extra; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    pos += extra + 1;
    return cp;
}

// A letter with its marks (one cluster of composed text) that the code page lacks as a whole:
// its base letter, with each mark that the code page has composed with it kept (u with
// diaeresis and acute: the u with diaeresis), or the replacement.
char FallbackLetter(std::u32string_view cluster, char replacement) {
    const std::u32string letters = unicode::Decompose(cluster);
    char32_t letter = letters.front();
    if (unicode::CombiningClass(letter) != 0) return replacement;
    if (!CodePointToWindows1252(letter)) letter = unicode::BaseLetterOf(letter);
    if (letter == 0) return replacement;
    for (const char32_t mark : std::u32string_view(letters).substr(1)) {
        const char32_t composite = unicode::ComposePair(letter, mark);
        if (composite != 0 && CodePointToWindows1252(composite)) letter = composite;
    }
    return *CodePointToWindows1252(letter);
}

}  // namespace

std::optional<char> CodePointToWindows1252(char32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) return static_cast<char>(codePoint);
    const auto found = std::find(kHighControlBlock.begin(), kHighControlBlock.end(), codePoint);
    if (found == kHighControlBlock.end()) return std::nullopt;
    return static_cast<char>(0x80 + (found - kHighControlBlock.begin()));
}

std::optional<std::string> ExactWindows1252(std::string_view utf8) {
    std::string bytes;
    bytes.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::optional<char> byte = CodePointToWindows1252(NextCodePoint(utf8, pos));
        if (!byte) return std::nullopt;
        bytes += *byte;
    }
    // What the decoder reads leniently (an overlong form, a stray byte) is not the text itself.
    if (Windows1252ToUtf8(bytes) != utf8) return std::nullopt;
    return bytes;
}

Windows1252Text EncodeWindows1252(std::string_view utf8, char replacement) {
    if (SkipAscii(utf8.data(), utf8.data() + utf8.size()) == utf8.data() + utf8.size()) {
        return {std::string(utf8), false};
    }
    std::u32string text;
    text.reserve(utf8.size());
    bool needsComposition = false;
    for (std::size_t pos = 0; pos < utf8.size();) {
        text += NextCodePoint(utf8, pos);
        // Below the combining marks every text is already composed.
        needsComposition = needsComposition || text.back() >= 0x300;
    }
    if (needsComposition) text = unicode::ComposeNfc(text);

    Windows1252Text out;
    out.bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::size_t end = i + 1;
        while (end < text.size() && unicode::CombiningClass(text[end]) != 0) ++end;
        const auto byte = end == i + 1 ? CodePointToWindows1252(text[i]) : std::nullopt;
        if (byte) {
            out.bytes += *byte;
        } else {
            out.bytes += FallbackLetter(std::u32string_view(text).substr(i, end - i), replacement);
            out.changed = true;
        }
        i = end;
    }
    return out;
}

std::string Utf8ToWindows1252(std::string_view utf8) { return EncodeWindows1252(utf8, '?').bytes; }

std::string Utf8ToWindows1252(std::string_view utf8, bool& changed) {
    Windows1252Text text = EncodeWindows1252(utf8, '?');
    changed = text.changed;
    return std::move(text.bytes);
}

std::string_view Utf8OfWindows1252(char byte) {
    const Utf8Form& form = kUtf8OfByte[static_cast<unsigned char>(byte)];
    return {form.bytes.data(), form.length};
}

void AppendWindows1252AsUtf8(std::string_view bytes, std::string& out) {
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    while (p < end) {
        const char* const run = p;
        p = SkipAscii(p, end);
        out.append(run, static_cast<std::size_t>(p - run));
        if (p == end) break;
        const Utf8Form& form = kUtf8OfByte[static_cast<unsigned char>(*p++)];
        out.append(form.bytes.data(), form.length);
    }
}

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    AppendWindows1252AsUtf8(bytes, out);
    return out;
}

std::string LowerAZ(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) c = LowerAZ(c);
    return lowered;
}

}  // namespace brevano
