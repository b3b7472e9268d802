#include "core/unicode_normalization.h"

#include <gtest/gtest.h>

namespace brevano::unicode {
namespace {

std::uint32_t Code(char32_t c) { return c; }

// Expected forms as Python's unicodedata gives them.
TEST(UnicodeNormalization, ComposesAndDecomposesLikeTheReference) {
    struct Case {
        std::u32string input;
        std::u32string composed;
        std::u32string decomposed;
    };
    const Case cases[] = {
        {U"a\u0307\u0323", U"\u1EA1\u0307", U"a\u0323\u0307"},             // marks put in canonical order
        {U"a\u0323\u0307", U"\u1EA1\u0307", U"a\u0323\u0307"},
        {U"e\u0301\u0301", U"\u00E9\u0301", U"e\u0301\u0301"},             // the second acute is blocked
        {U"\u0344", U"\u0308\u0301", U"\u0308\u0301"},                     // excluded from composition
        {U"\u0958", U"\u0915\u093C", U"\u0915\u093C"},                     // excluded from composition
        {U"\u1100\u1161\u11A8", U"\uAC01", U"\u1100\u1161\u11A8"},         // Hangul by arithmetic
        {U"\u212B", U"\u00C5", U"A\u030A"},                                // singleton
        {U"A\u030A\u0301", U"\u01FA", U"A\u030A\u0301"},                   // composes twice
        {U"o\u031B\u0323", U"\u1EE3", U"o\u031B\u0323"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ComposeNfc(c.input), c.composed);
        EXPECT_EQ(Decompose(c.input), c.decomposed);
    }
}

TEST(UnicodeNormalization, EveryCodePointSurvivesTheRoundTrip) {
    for (char32_t cp = 1; cp <= 0x10FFFF; ++cp) {
        if (cp >= 0xD800 && cp <= 0xDFFF) continue;
        const std::u32string one(1, cp);
        const std::u32string composed = ComposeNfc(one);
        ASSERT_EQ(Decompose(composed), Decompose(one)) << std::hex << Code(cp);
        ASSERT_EQ(ComposeNfc(Decompose(one)), composed) << std::hex << Code(cp);
    }
}

// A long run of marks against canonical order (a hostile text, or a tool's long input) is put
// in order as a whole; sorting it mark by mark took minutes.
TEST(UnicodeNormalization, LongRunOfMarksIsOrderedInOnePass) {
    constexpr std::size_t kMarks = 200'000;
    const std::u32string input = U"a" + std::u32string(kMarks, U'\u0301') + std::u32string(kMarks, U'\u0323');
    const std::u32string expected = U"a" + std::u32string(kMarks, U'\u0323') + std::u32string(kMarks, U'\u0301');
    EXPECT_EQ(Decompose(input), expected);
    EXPECT_EQ(ComposeNfc(input), U"\u1EA1" + std::u32string(kMarks - 1, U'\u0323') + std::u32string(kMarks, U'\u0301'));
}

TEST(UnicodeNormalization, LettersWithoutDecompositionHaveTheirBaseLetter) {
    EXPECT_EQ(Code(BaseLetterOf(U'\u0141')), Code(U'L'));  // L with stroke
    EXPECT_EQ(Code(BaseLetterOf(U'\u0111')), Code(U'd'));  // d with stroke
    EXPECT_EQ(Code(BaseLetterOf(U'\u0131')), Code(U'i'));  // dotless i
    EXPECT_EQ(Code(BaseLetterOf(U'\u017F')), Code(U's'));  // long s
    EXPECT_EQ(Code(BaseLetterOf(U'\u01C5')), Code(0U));    // the ligature Dz with caron has none
    EXPECT_EQ(Code(BaseLetterOf(U'\u03B1')), Code(0U));    // Greek alpha has none
}

}  // namespace
}  // namespace brevano::unicode
