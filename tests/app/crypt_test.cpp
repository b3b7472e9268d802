/*
 * Checks the stored form of passwords as a reversible scramble: encoding turns each character into
 * two capital hex digits under a key that moves on with every scrambled byte, and decoding reads
 * the pairs back or returns nothing. The tests compare results with each other instead of with
 * fixed texts.
 */
#include "app/Crypt.h"

#include <gtest/gtest.h>

#include <regex>

namespace brevano {
namespace {

TEST(Crypt, RoundTripsAndGivesTwoCapitalHexDigitsPerCharacter) {
    const std::u16string passwords[] = {u"A", u"BREVANO", u"CITT\u00E0 2026!", std::u16string(255, u'Z'), u""};
    const std::regex capitalHex("[0-9A-F]*");
    for (const std::u16string& password : passwords) {
        const std::string stored = EncodePassword(password);
        EXPECT_EQ(stored.size(), 2 * password.size());
        EXPECT_TRUE(std::regex_match(stored, capitalHex)) << stored;
        EXPECT_EQ(DecodePassword(stored), password);
    }
}

TEST(Crypt, SamePasswordAlwaysGivesTheSameValue) {
    EXPECT_EQ(EncodePassword(u"BREVANO"), EncodePassword(u"BREVANO"));
    EXPECT_NE(EncodePassword(u"AA").substr(0, 2), EncodePassword(u"AA").substr(2, 2))
        << "the running key changes the scramble of equal characters";
}

TEST(Crypt, KeyAdvancesWithTheScrambledByte) {
    // Changing one character changes every scrambled byte after it.
    const std::string a = EncodePassword(u"MEDICO1");
    const std::string b = EncodePassword(u"MEDICO2");
    // The passwords differ in their seventh character: the six before it give the same 12 digits,
    // and only the rest may change.
    EXPECT_EQ(a.substr(0, 12), b.substr(0, 12));
    EXPECT_NE(a.substr(12), b.substr(12));
    EXPECT_NE(EncodePassword(u"XMEDICO").substr(2), EncodePassword(u"YMEDICO").substr(2));
}

TEST(Crypt, DecodingAcceptsSmallHexLettersAndIgnoresALoneLastDigit) {
    const std::string stored = EncodePassword(u"MEDICO");
    std::string lower = stored;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(DecodePassword(lower), u"MEDICO");
    EXPECT_EQ(DecodePassword(stored + "7"), u"MEDICO");
}

TEST(Crypt, NonHexPairIsAReadingFailure) {
    EXPECT_EQ(DecodePassword("0G"), std::nullopt);
    // One bad pair at the end spoils the whole reading; the good characters before it are not
    // returned.
    EXPECT_EQ(DecodePassword(EncodePassword(u"AB") + "Z1"), std::nullopt);
    EXPECT_EQ(DecodePassword(" 12"), std::nullopt);
}

TEST(Crypt, OnlyTheLow8BitsOfACharacterAreKept) {
    // 0x141 keeps only 0x41, which is the letter A.
    EXPECT_EQ(EncodePassword(u"\u0141"), EncodePassword(u"A"));  // Ł is 0x141
}

}  // namespace
}  // namespace brevano
