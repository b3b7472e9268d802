#include "core/stored_text_filter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

#include "core/text_codec.h"

namespace brevano {
namespace {

std::string LowerAZ(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// What a filter means: the decoded field, A to Z lowered, holds the typed text, A to Z lowered.
bool DecodedHolds(std::string_view stored, std::string_view typed) {
    const std::string part = LowerAZ(std::string(typed));
    return !part.empty() && LowerAZ(Windows1252ToUtf8(stored)).find(part) != std::string::npos;
}

TEST(StoredTextFilter, Cases) {
    const struct {
        const char* stored;
        const char* typed;
        bool found;
    } cases[] = {
        {"ROSSI MARIO", "o ro", false},
        {"MARIO ROSSI", "o ro", true},
        {"Rossi", "ROSS", true},
        {"\xC8LIA", "\xC3\xA8lia", false},      // È and è are different letters
        {"\xC8LIA", "\xC3\x88lia", true},
        {"caff\xE8", "FF\xC3\xA8", true},
        {"prezzo \x80", "\xE2\x82\xAC", true},  // the euro sign, one stored byte
        {"a\x81z", "\xC2\x81", true},            // an undefined byte, as its control character
        {"\xC3\xA8", "\xC3\xA8", false},         // stored bytes are not UTF-8
        {"caffe", "caff\xC3\xA8", false},
        {"rossi", "rossi ", false},              // blanks count as typed
        {"rossi", "", false},
        {"", "a", false},
        {"lodz", "\xC5\x82", false},             // no byte holds it
        {"e\xB4", "e\xCC\x81", false},
        {"Rossi", "Rossina", false},             // longer than the field
        {"aab", "ab", true},                     // a false start, then the match
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StoredTextFilter(c.typed).FoundIn(c.stored), c.found) << c.stored << " / " << c.typed;
        EXPECT_EQ(DecodedHolds(c.stored, c.typed), c.found) << "the meaning itself: " << c.stored << " / " << c.typed;
    }
}

// Random fields and filters over the bytes where folding and decoding could part ways: both
// cases of a letter, accented letters in both cases (È and è differ by the bit that folds A to
// Z), the euro sign, an undefined byte, a blank; fields of up to 40 bytes, so that matches lie
// in every place of a run of eight looked at at once and in the bytes after the last run.
TEST(StoredTextFilter, AgreesWithDecodingTheField) {
    const std::string alphabet = "AaRr \xC8\xE8\x80\x81\xC0\xE0";
    std::mt19937 random(20261215);
    const auto pick = [&](std::size_t length) {
        std::string bytes;
        for (std::size_t i = 0; i < length; ++i) bytes += alphabet[random() % alphabet.size()];
        return bytes;
    };
    int found = 0;
    for (int round = 0; round < 20000; ++round) {
        const std::string stored = pick(random() % 41);
        const std::string typed = Windows1252ToUtf8(pick(1 + random() % 3));
        const bool expected = DecodedHolds(stored, typed);
        found += expected;
        ASSERT_EQ(StoredTextFilter(typed).FoundIn(stored), expected) << stored << " / " << typed;
    }
    EXPECT_GT(found, 1000) << "the draw must produce matches as well as misses";
}

}  // namespace
}  // namespace brevano
