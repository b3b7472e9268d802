// The code computed from the particulars, part by part, and the omocodia variants.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "checks/codice_fiscale.h"
#include "checks/codice_fiscale_build.h"

namespace brevano {
namespace {

struct BuildCase {
    // Filled by position in the tables below: surname, name, birth date, sex, place code.
    PersonParticulars person;
    const char* code;
};

// Codes as the tax office gives them (checked against an independent implementation).
TEST(CodFiscBuild, ComputesRealLookingCodes) {
    const BuildCase cases[] = {
        {{"Rossi", "Mario", {1980, 1, 1}, 'M', "H501"}, "RSSMRA80A01H501U"},
        {{"Bianchi", "Laura", {1975, 6, 23}, 'F', "F205"}, "BNCLRA75H63F205I"},
        {{"Fo", "Dario", {1926, 3, 24}, 'M', "E734"}, "FOXDRA26C24E734T"},       // a short surname takes X
        {{"Hu", "Li", {2001, 12, 31}, 'F', "Z210"}, "HUXLIX01T71Z210O"},         // born abroad
        {{"De Luca", "Gianfranco", {1990, 10, 5}, 'M', "F839"}, "DLCGFR90R05F839T"},  // 1st, 3rd, 4th consonant
        {{"D'Angelo", "Anna Maria", {1962, 2, 28}, 'F', "L219"}, "DNGNMR62B68L219H"},
        {{"Esposito", "Aurora", {2015, 8, 9}, 'F', "F839"}, "SPSRRA15M49F839E"},
        {{"Conti", "Francesco", {1948, 5, 30}, 'M', "D005"}, "CNTFNC48E30D005C"},
    };
    for (const BuildCase& c : cases) {
        EXPECT_EQ(BuildCodFisc(c.person), c.code) << c.person.surname << " " << c.person.name;
        // Run on the expected literal, not on the computed code, so a mistyped row can be caught
        // by its own check letter.
        EXPECT_TRUE(IsValidCodFisc(c.code)) << c.code;
    }
}

// Once the accent is dropped, è, ò and ù count as vowels: Nicolò gives its three consonants N, C,
// L, while Zoè has only Z and fills up with O and E. In Gómez Müller the first word already has
// three consonants, so the second adds nothing. No letters at all give three X.
TEST(CodFiscBuild, AccentedLettersCountAsTheirPlainLetters) {
    EXPECT_EQ(NameLetters("Zoè"), "ZOE");
    EXPECT_EQ(NameLetters("Nicolò"), "NCL");
    EXPECT_EQ(SurnameLetters("Cefalù"), "CFL");
    EXPECT_EQ(SurnameLetters("Dell'Orto"), "DLL");
    EXPECT_EQ(SurnameLetters("Gómez Müller"), "GMZ");
    EXPECT_EQ(NameLetters(""), "XXX");
}

TEST(CodFiscBuild, MonthLettersAndWomensDays) {
    // Indexed by month - 1. The letters are not consecutive: June is H, not F.
    const char* months = "ABCDEHLMPRST";
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(DateAndSexPart({2004, month, 7}, 'M'), std::string("04") + months[month - 1] + "07");
        EXPECT_EQ(DateAndSexPart({2004, month, 7}, 'F'), std::string("04") + months[month - 1] + "47");
    }
    // A woman's day is the day plus 40, here 31 + 40 = 71, and the year keeps its last two digits,
    // so 1900 gives 00.
    EXPECT_EQ(DateAndSexPart({1900, 1, 31}, 'F'), "00A71");
}

TEST(CodFiscOmocodia, ReplacesTheDigitsFromTheRightOneMoreEachTime) {
    const std::string base = "RSSMRA80A01H501U";
    const auto variants = OmocodiaVariants(base);
    // The comparison stops before the check letter, which depends on the characters replaced. Here
    // 1 becomes M, 0 becomes L, 5 becomes R and 8 becomes U.
    EXPECT_EQ(variants[0].substr(0, 15), "RSSMRA80A01H50M");
    EXPECT_EQ(variants[1].substr(0, 15), "RSSMRA80A01H5LM");
    EXPECT_EQ(variants[2].substr(0, 15), "RSSMRA80A01HRLM");
    EXPECT_EQ(variants[3].substr(0, 15), "RSSMRA80A0MHRLM");
    EXPECT_EQ(variants[4].substr(0, 15), "RSSMRA80ALMHRLM");
    EXPECT_EQ(variants[5].substr(0, 15), "RSSMRA8LALMHRLM");
    EXPECT_EQ(variants[6].substr(0, 15), "RSSMRAULALMHRLM");
    EXPECT_EQ(std::set<std::string>(variants.begin(), variants.end()).size(), 7u);
    for (const std::string& variant : variants) {
        EXPECT_TRUE(IsValidCodFisc(variant)) << variant;
        EXPECT_EQ(WithoutOmocodia(variant), base) << variant;
    }
}

TEST(CodFiscOmocodia, LeavesLettersOutsideTheNumberPositionsAlone) {
    // L, M, N... in the name letters and the place letter are not omocodia letters.
    EXPECT_EQ(WithoutOmocodia("LMNPQR80A01L219U").substr(0, 15), "LMNPQR80A01L219");
    EXPECT_EQ(WithoutOmocodia("RSSMRA"), "RSSMRA");
    // A text too short to hold the number positions comes back unchanged, even as the seventh
    // variant.
    EXPECT_EQ(OmocodiaVariants("RSSMRA")[6], "RSSMRA");
}

}  // namespace
}  // namespace brevano
