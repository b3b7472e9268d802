// A code read back: the century of the birth year, the sex, the place code, through omocodia.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "checks/codice_fiscale_build.h"
#include "checks/codice_fiscale_decode.h"

namespace brevano {
namespace {

constexpr CalendarDate kToday{2026, 12, 15};

struct CenturyCase {
    const char* code;
    CalendarDate birthDate;
};

TEST(CodFiscDecode, ChoosesTheCenturyThatPutsTheBirthNotInTheFuture) {
    const CenturyCase cases[] = {
        {"RSSMRA80A01H501U", {1980, 1, 1}},
        {"RSSMRA26T15H501X", {2026, 12, 15}},  // born today
        {"RSSMRA26T16H501X", {1926, 12, 16}},  // tomorrow a hundred years ago
        {"RSSMRA27A01H501X", {1927, 1, 1}},
        {"RSSMRA00B29H501X", {2000, 2, 29}},
        {"RSSMRA04B69H501X", {2004, 2, 29}},
        {"RSSMRA12C41H501X", {2012, 3, 1}},
    };
    for (const CenturyCase& c : cases) {
        const std::optional<DecodedCodFisc> decoded = DecodeCodFisc(c.code, kToday);
        ASSERT_TRUE(decoded) << c.code;
        EXPECT_EQ(decoded->birthDate, c.birthDate) << c.code;
    }
}

TEST(CodFiscDecode, ReadsSexPlaceAndLettersAlsoThroughOmocodia) {
    const std::string base = "DNGNMR62B68L219H";
    for (const std::string& code : OmocodiaVariants(base)) {
        const std::optional<DecodedCodFisc> decoded = DecodeCodFisc(code, kToday);
        ASSERT_TRUE(decoded) << code;
        EXPECT_EQ(decoded->surnameLetters, "DNG");
        EXPECT_EQ(decoded->nameLetters, "NMR");
        EXPECT_EQ(decoded->birthDate, (CalendarDate{1962, 2, 28}));
        EXPECT_EQ(decoded->sex, 'F');
        EXPECT_EQ(decoded->placeCode, "L219");
    }
    EXPECT_EQ(DecodeCodFisc("RSSMRA80A01H501U", kToday)->sex, 'M');
}

TEST(CodFiscDecode, RefusesWhatIsNotShapedLikeAPersonalCode) {
    for (const char* code : {
             "RSSMRA80F01H501U",   // F is no month letter
             "RSSMRA80A32H501U",   // day 32
             "RSSMRA80A40H501U",   // neither a man's day nor a woman's
             "RSSMRA80B70H501U",   // 30 February, a woman
             "RSSMRA81B29H501U",   // 29 February of a common year
             "RSSMRA80A00H501U",   // day 0
             "RSSMR480A01H501U",   // a digit among the letters
             "RSSMRAA0A01H501U",   // a letter that is no omocodia letter
             "RSSMRA80A01H5O1U",   // O in a number position
             "RSSMRA80A011501U",   // a digit for the place letter
             "RSSMRA80A01H5011",   // a digit for the check letter
             "RSSMRA80A01H501",    // 15 characters
             "rssmra80a01h501u",   // small letters
         }) {
        EXPECT_FALSE(DecodeCodFisc(code, kToday)) << code;
    }
}

}  // namespace
}  // namespace brevano
