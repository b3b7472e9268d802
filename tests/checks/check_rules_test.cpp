// The parts of the checks the windows cannot reach: other lengths, small letters, the
// patient card's digits test and the whole office table.
#include <gtest/gtest.h>

#include <string>

#include "checks/codice_fiscale.h"
#include "checks/partita_iva.h"

namespace brevano {
namespace {

// Tests the rules on length, characters and office codes behind the tax code and VAT number checks
// by calling the functions directly on texts. Each test stands alone and shares no state with the
// others.
TEST(IsValidCodFisc, OtherLengthsAndSmallLettersAreNotValid) {
    EXPECT_TRUE(IsValidCodFisc("BNCLRA85M41F205C"));
    EXPECT_FALSE(IsValidCodFisc(""));
    EXPECT_FALSE(IsValidCodFisc("BNCLRA85M41F205"));
    EXPECT_FALSE(IsValidCodFisc("BNCLRA85M41F205CC"));
    EXPECT_FALSE(IsValidCodFisc("bnclra85m41f205c")) << "callers upper-case first";
}

TEST(UpperCaseAToZ, OnlySmallLettersAToZChange) {
    EXPECT_EQ(UpperCaseAToZ("bnclra85m41f205c"), "BNCLRA85M41F205C");
    // The backquote and the brace are the characters just before a and just after z, so they catch
    // a range that is one too wide.
    EXPECT_EQ(UpperCaseAToZ(" aè{z`ß "), " Aè{Z`ß ");
}

struct DigitsCase {
    const char* text;
    bool allDigits;
};

// An empty text passes, so callers must check the length themselves. The slash and the colon are
// the neighbours of 0 and 9.
TEST(IsAllDigits, OnlyZeroToNineCount) {
    const DigitsCase cases[] = {
        {"", true},     {"0123456789", true}, {"12a", false}, {" 12", false}, {"12 ", false},  {"1/2", false},
        {"1:2", false}, {"12.5", false},      {"-12", false}, {"١٢", false},  {"１２", false},
    };
    for (const DigitsCase& c : cases) EXPECT_EQ(IsAllDigits(c.text), c.allDigits) << c.text;
}

TEST(IsValidPartitaIva, OtherLengthsAreNotValid) {
    EXPECT_TRUE(IsValidPartitaIva("12345670157"));
    // One digit dropped, then one added, to the valid number above.
    EXPECT_FALSE(IsValidPartitaIva("1234567015"));
    EXPECT_FALSE(IsValidPartitaIva("123456701570"));
    EXPECT_FALSE(IsValidPartitaIva(""));
}

TEST(UfficioIvaCity, NamesExactlyTheHundredAndFourOffices) {
    int named = 0;
    for (int code = 0; code < 1000; ++code) {
        // Adding 1000 and cutting the first character keeps the leading zeros: 7 becomes 1007 and
        // then 007.
        if (!UfficioIvaCity(std::to_string(1000 + code).substr(1)).empty()) ++named;
    }
    EXPECT_EQ(named, 104);
    EXPECT_EQ(UfficioIvaCity("001"), "Torino");
    EXPECT_EQ(UfficioIvaCity("040"), "Forlì");
    EXPECT_EQ(UfficioIvaCity("096"), "Monza (Milano 2)");
    EXPECT_EQ(UfficioIvaCity("102"), "Napoli 2");
    EXPECT_EQ(UfficioIvaCity("121"), "Napoli 2");
    EXPECT_EQ(UfficioIvaCity("103"), "");
    EXPECT_EQ(UfficioIvaCity("15"), "") << "a code has three characters";
    EXPECT_EQ(UfficioIvaCity("0150"), "");
}

}  // namespace
}  // namespace brevano
