/*
 * Pins down the record field format in both directions: a length byte, then a fixed number of
 * one-byte characters. The expected bytes come from a helper that pads with NULs. Encoding takes
 * UTF-8 in, and decoding gives UTF-8 back.
 */
#include "core/field.h"

#include <gtest/gtest.h>

#include <string>

namespace brevano {
namespace {

// The length is passed apart from the text, so a test can build a field whose length byte
// disagrees with its content.
std::string Field(unsigned char length, std::string text, std::size_t capacity) {
    text.resize(capacity, '\0');
    return std::string(1, static_cast<char>(length)) + text;
}

TEST(EncodeField, TrimsConvertsAndCuts) {
    struct Case {
        std::string text;
        std::size_t capacity;
        std::string expected;
    };
    const std::string fiftyOne(51, 'x');
    const Case cases[] = {
        {"  Rossi Mario \t", 50, Field(11, "Rossi Mario", 50)},
        {fiftyOne, 50, Field(50, std::string(50, 'x'), 50)},
        {"", 10, Field(0, "", 10)},
        {"   ", 10, Field(0, "", 10)},
        {"Citt\xC3\xA0", 5, Field(5, "Citt\xE0", 5)},             // one byte per letter
        {"Citt\xC3\xA0!", 5, Field(5, "Citt\xE0", 5)},
        {"12/03/2026 ore 10", 10, Field(10, "12/03/2026", 10)},
        {"\xCE\xA9mega", 10, Field(5, "?mega", 10)},
        {"S\xC3\xAC", 2, "\x02\x53\xEC"},
        {"No", 2, "\x02\x4E\x6F"},
    };
    for (const Case& c : cases) EXPECT_EQ(EncodeField(c.text, c.capacity), c.expected) << c.text;
}

TEST(DecodeField, ReadsOnlyTheStoredLengthAndTrims) {
    std::string field = Field(5, "Rossi", 10);
    // Index 0 holds the length, 1 to 5 "Rossi", so the ghost fills 6 to 10, past the stored
    // length.
    field.replace(6, 5, "GHOST");  // left over from longer earlier contents
    EXPECT_EQ(DecodeField(field), "Rossi");
    EXPECT_EQ(DecodeField(Field(7, " Citt\xE0 ", 10)), "Citt\xC3\xA0");
    EXPECT_EQ(DecodeField(Field(0, "garbage", 10)), "");
}

TEST(DecodeField, LengthBeyondCapacityReadsTheWholeField) {
    // A length of 200 over 3 bytes must stop at the field's end.
    EXPECT_EQ(DecodeField(Field(200, "abc", 3)), "abc");
}

}  // namespace
}  // namespace brevano
