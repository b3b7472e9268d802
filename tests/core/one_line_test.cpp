#include "core/one_line.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace brevano
