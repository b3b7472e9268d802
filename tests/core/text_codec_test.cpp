#include "core/text_codec.h"

#include <gtest/gtest.h>

namespace brevano {
namespace {

TEST(TextCodec, EuroSignIsOneByteAndComesBack) {
    EXPECT_EQ(Utf8ToWindows1252("10 \xE2\x82\xAC"), "10 \x80");
    EXPECT_EQ(Windows1252ToUtf8("10 \x80"), "10 \xE2\x82\xAC");
}

TEST(TextCodec, CharacterOutsideTheCodePageBecomesQuestionMark) {
    EXPECT_EQ(Utf8ToWindows1252("\xCE\xB1-beta"), "?-beta");     // Greek alpha
    EXPECT_EQ(Utf8ToWindows1252("\xF0\x9F\x98\x80!"), "?!");      // emoji, four bytes
    EXPECT_EQ(Utf8ToWindows1252("a\xFF" "b\xC3"), "a?b?");          // malformed UTF-8
}

TEST(TextCodec, LettersTheCodePageLacksBecomeTheirBaseLetter) {
    struct Case {
        const char* utf8;
        const char* cp1252;
        bool changed;
    };
    const Case cases[] = {
        {"\xC8\x98tef\xC4\x83nescu \xC5\x81ucja \xC4\x9E\xC3\xBCl", "Stefanescu Lucja G\xFCl", true},
        {"Erd\xC5\x91s \xC4\x90uri\xC4\x87 \xC4\xA6" "al \xC4\xB1rmak", "Erdos Duric Hal irmak", true},
        {"Stra\xC3\x9F" "e \xC5\x92uvre \xC3\x98ye", "Stra\xDF" "e \x8Cuvre \xD8ye", false},
        {"e\xCC\x81", "\xE9", false},                              // decomposed: composes to one letter
        {"\xE2\x84\xAB", "\xC5", false},                          // angstrom sign composes to A with ring
        {"\xC7\x98", "\xFC", true},                               // u diaeresis acute keeps the diaeresis
        {"e\xCC\xA3\xCC\x82", "\xEA", true},                     // e dot-below circumflex keeps the circumflex
        {"\xC3\xA9\xCC\x81x", "\xE9x", true},                    // a mark that composes with nothing
        {"\xCC\x81" "a", "?a", true},                              // a mark without a letter
        {"\xCE\xB1\xCE\xB2 \xD0\x96", "?? ?", true},               // Greek and Cyrillic
        {"\xE1\x84\x92\xE1\x85\xA1\xE1\x86\xAB", "?", true},   // Hangul jamo compose to one syllable
        {"perch\xC3\xA9? s\xC3\xAC", "perch\xE9? s\xEC", false},   // a typed question mark is no change
    };
    for (const Case& c : cases) {
        bool changed = !c.changed;
        EXPECT_EQ(Utf8ToWindows1252(c.utf8, changed), c.cp1252) << c.utf8;
        EXPECT_EQ(changed, c.changed) << c.utf8;
    }
}

TEST(TextCodec, TheReplacementIsTheCallersChoice) {
    const Windows1252Text name = EncodeWindows1252("esame_\xCE\xB1\xCE\xB2\xCE\xB3-\xC8\x99.pdf", '_');
    EXPECT_EQ(name.bytes, "esame____-s.pdf");
    EXPECT_TRUE(name.changed);
    EXPECT_FALSE(EncodeWindows1252("referto.pdf", '_').changed);
}

TEST(TextCodec, ItalianLettersAndTheSpecialBlock) {
    struct Case {
        const char* utf8;
        const char* cp1252;
    };
    const Case cases[] = {
        {"Citt\xC3\xA0 \xC3\xA8 \xC3\xA9 \xC3\xAC \xC3\xB2 \xC3\xB9", "Citt\xE0 \xE8 \xE9 \xEC \xF2 \xF9"},
        {"\xE2\x80\x9Cvirgolette\xE2\x80\x9D", "\x93virgolette\x94"},
        {"\xC5\x92\xC5\xA0\xC5\xBD\xC5\xB8", "\x8C\x8A\x8E\x9F"},
        {"\xE2\x80\x93\xE2\x80\x94\xE2\x84\xA2", "\x96\x97\x99"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8ToWindows1252(c.utf8), c.cp1252) << c.utf8;
        EXPECT_EQ(Windows1252ToUtf8(c.cp1252), c.utf8) << c.utf8;
    }
}

TEST(TextCodec, EveryByteRoundTrips) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    EXPECT_EQ(Utf8ToWindows1252(Windows1252ToUtf8(all)), all);
}

TEST(TextCodec, ExactBytesOnlyForTextTheCodePageHoldsAsItStands) {
    std::string all;
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    EXPECT_EQ(ExactWindows1252(Windows1252ToUtf8(all)), all);  // the five undefined bytes too
    const char* const none[] = {
        "\xC5\x82",        // l with stroke: no byte of its own, no fallback here
        "e\xCC\x81",       // e and a combining acute, not composed
        "\xEF\xBF\xBD",    // the replacement character
        "\xC0\xA0",        // an overlong blank
        "\xA8",            // a stray continuation byte
        "a\xC3",           // a cut letter
    };
    for (const char* utf8 : none) EXPECT_EQ(ExactWindows1252(utf8), std::nullopt) << utf8;
}

TEST(TextCodec, AccentedLetterFoundAtEveryPlaceInAsciiRuns) {
    // Decoding copies ASCII runs a word at a time; the letter must come out wherever it falls.
    for (std::size_t before = 0; before <= 17; ++before) {
        for (std::size_t after = 0; after <= 17; ++after) {
            const std::string head(before, 'a');
            const std::string tail(after, 'z');
            EXPECT_EQ(Windows1252ToUtf8(head + "\xE0" + tail + "\x80"), head + "\xC3\xA0" + tail + "\xE2\x82\xAC")
                << before << " " << after;
        }
    }
}

TEST(TextCodec, TrimmingRemovesCodesUpTo32AtBothEndsOnly) {
    EXPECT_EQ(TrimBlanks(" \t\r\n\x01 Rossi  Mario \x1F\x20"), "Rossi  Mario");
    EXPECT_EQ(TrimBlanks("\x7F" "a\xA0"), "\x7F" "a\xA0");  // DEL and no-break space stay
    EXPECT_EQ(TrimBlanks(" \n "), "");
    EXPECT_EQ(TrimBlanks(""), "");
}

}  // namespace
}  // namespace brevano
