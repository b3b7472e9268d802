#include "core/one_line.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/text_codec.h"

namespace brevano {
namespace {

TEST(OneLine, EachLineBreakBecomesOneBlank) {
    struct Case {
        const char* text;
        const char* line;
    };
    const Case cases[] = {
        {"prima\r\nseconda", "prima seconda"},
        {"prima\rseconda\nterza", "prima seconda terza"},
        {"a\n\nb", "a  b"},                                   // an empty line is a break of its own
        {"a\r\r\nb", "a  b"},
        {"a\xE2\x80\xA8" "b\xE2\x80\xA9" "c\xC2\x85" "d", "a b c d"},  // U+2028, U+2029, NEL
        {"\r\nriga\n", " riga "},
        {"Forl\xC3\xAC \xE2\x82\xAC \xC2\xA0x", "Forl\xC3\xAC \xE2\x82\xAC \xC2\xA0x"},  // other lead bytes stay
        {"tab\there", "tab\there"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(OneLine(c.text), c.line) << c.text;
}

// A list column straight from a stored field: trimmed, one line, cut or padded by characters.
TEST(OneLine, AFieldColumnIsTheTrimmedTextOnOneLineCutOrPaddedToItsWidth) {
    struct Case {
        std::string stored;  // Windows-1252
        std::size_t width;
        std::string column;  // UTF-8
    };
    const Case cases[] = {
        {"  ROSSI  ", 8, "ROSSI   "},
        {"prima\r\nseconda", 10, "prima seco"},      // CR LF is one blank
        {"ab\r\ncd", 3, "ab "},                      // cut on the break
        {"ab\r\ncd", 2, "ab"},                       // cut just before it
        {"a\r\rb\nc", 6, "a  b c"},
        {"\xE0\xE8\x80\x85\x81xyz", 5, "\xC3\xA0\xC3\xA8\xE2\x82\xAC\xE2\x80\xA6\xC2\x81"},  // à è € … U+0081
        {"\xE0\xE8", 4, "\xC3\xA0\xC3\xA8  "},
        {"abc", 0, ""},
        {"", 2, "  "},
    };
    for (const Case& c : cases) {
        std::string stored = static_cast<char>(c.stored.size()) + c.stored;  // length byte, then the text
        stored.resize(21, '\0');
        std::string column = "|";
        AppendFieldColumn(stored, c.width, column);
        EXPECT_EQ(column, "|" + c.column) << c.stored;
    }
}

// Plain ASCII is copied in runs found eight bytes at a time: a break, a control byte or a letter
// beyond ASCII at every place of those eight, and in the bytes after the last whole eight, comes
// out as the decoded text put on one line would have it.
TEST(OneLine, AFieldOnOneLineMatchesTheDecodedTextOnOneLineWhereverItsSpecialBytesFall) {
    const std::string specials[] = {"\r", "\n", "\r\n", "\n\r", "\xE0", "\x80\xE8", "\t", "\x1F", "\x7F"};
    for (const std::string& special : specials) {
        for (std::size_t at = 1; at <= 26; ++at) {
            std::string text = "abcdefghijklmnopqrstuvwxyz";
            text.insert(at, special);
            std::string stored = static_cast<char>(text.size()) + text;
            stored.resize(41, '\0');
            std::string line;
            const std::size_t characters = AppendFieldOnOneLine(stored, std::string::npos, line);
            const std::string expected = OneLine(Windows1252ToUtf8(TrimBlanks(text)));
            EXPECT_EQ(line, expected) << "at " << at;
            const auto lead = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; };
            EXPECT_EQ(characters, static_cast<std::size_t>(std::ranges::count_if(expected, lead))) << "at " << at;
        }
    }
}

}  // namespace
}  // namespace brevano
