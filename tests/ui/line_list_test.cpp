#include "ui/line_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace brevano {
namespace {

constexpr std::size_t kBlock = std::size_t{1} << 20;

std::vector<std::string> Texts(const LineList& lines) { return {lines.begin(), lines.end()}; }

// Lines of every size around the blocks they are kept in: one filling a block to its last
// byte, one a byte too long for the room left, one longer than a whole block, empty ones;
// each reads back whole, in the order added, whether copied in or written in place, also after
// the list has moved and after lists let go have handed their blocks to new ones.
TEST(LineList, EveryLineReadsBackWholeAndInOrderWhateverItsSize) {
    std::vector<std::string> added;
    const auto filled = [](std::size_t size, char letter) { return std::string(size, letter); };
    added.push_back(filled(kBlock - 10, 'a'));
    added.push_back(filled(10, 'b'));  // the rest of the first block, exactly
    added.push_back("");
    added.push_back(filled(kBlock - 5, 'c'));
    added.push_back(filled(6, 'd'));  // one byte more than the room left
    added.push_back(filled(kBlock + 1, 'e'));
    added.push_back("dopo la riga lunga");
    for (int i = 0; i < 2000; ++i) added.push_back("riga " + std::to_string(i) + std::string(i % 700, 'x'));

    for (int round = 0; round < 2; ++round) {
        LineList lines;
        for (std::size_t i = 0; i < added.size(); ++i) {
            if (i % 2 == 0) {
                lines.Add(added[i]);
            } else {
                lines.AddWritten(added[i].size(), [&](char* out) {
                    return std::copy(added[i].begin(), added[i].end(), out);
                });
            }
        }
        const LineList moved = std::move(lines);
        EXPECT_EQ(Texts(moved), added) << "round " << round;
    }
}

// Two lists gathered apart, the second appended to the first: every text stays readable once
// the second list is gone and while the first goes on growing, a line longer than a block too.
TEST(LineList, AnAppendedListsLinesFollowAndOutliveIt) {
    std::vector<std::string> expected;
    LineList first;
    for (int i = 0; i < 3000; ++i) {
        expected.push_back("prima " + std::to_string(i) + std::string(i % 500, 'p'));
        first.Add(expected.back());
    }
    {
        LineList second;
        for (int i = 0; i < 3000; ++i) {
            expected.push_back(i == 1000 ? std::string(kBlock + 3, 'L') : "seconda " + std::to_string(i));
            second.Add(expected.back());
        }
        first.Append(std::move(second));
        EXPECT_TRUE(second.empty());  // NOLINT(bugprone-use-after-move): left empty by design
        second.Add("riusata");
        EXPECT_EQ(Texts(second), std::vector<std::string>{"riusata"});
    }
    for (int i = 0; i < 2000; ++i) {
        expected.push_back("dopo " + std::to_string(i));
        first.Add(expected.back());
    }
    EXPECT_EQ(Texts(first), expected);
}

// The longest line in characters, whichever way its lines came: a line of fewer bytes but more
// characters than an earlier one, one written in place, one longer than a block, one appended
// from a list gathered apart.
TEST(LineList, LongestLineCountsCharactersNotBytes) {
    std::string euros;
    for (int i = 0; i < 40; ++i) euros += "\xE2\x82\xAC";  // €: 120 bytes, 40 characters
    LineList lines;
    EXPECT_EQ(lines.LongestLine(), 0u);
    lines.Add(euros);
    EXPECT_EQ(lines.LongestLine(), 40u);
    lines.Add(std::string(41, 'a'));  // fewer bytes, more characters
    EXPECT_EQ(lines.LongestLine(), 41u);
    lines.AddWritten(2 * euros.size(), [&](char* out) { return std::ranges::copy(euros + euros, out).out; });
    EXPECT_EQ(lines.LongestLine(), 80u);
    LineList later{"b", std::string(kBlock + 2, 'L')};
    EXPECT_EQ(later.LongestLine(), kBlock + 2);
    lines.Append(std::move(later));
    EXPECT_EQ(lines.LongestLine(), kBlock + 2);
    lines.SortWithoutRegardToCase();
    EXPECT_EQ(lines.LongestLine(), kBlock + 2);
}

TEST(LineList, SortingOrdersTheLinesAndKeepsTheirTexts) {
    LineList lines = {"rossi", "Bianchi", "ROSSI", "", "bianchi anna"};
    lines.SortWithoutRegardToCase();
    EXPECT_EQ(Texts(lines), (std::vector<std::string>{"", "Bianchi", "bianchi anna", "rossi", "ROSSI"}));
}

// A list long enough to be sorted in halves at once: the same order as a plain stable sort by
// the folded bytes, on lines that share long beginnings, repeat, and differ only in case.
TEST(LineList, ALongListSortsAsAPlainStableSortByTheFoldedBytes) {
    std::mt19937 random(7);
    const std::string pieces[] = {"rossi ", "ROSSI ", "Rossi", "bianchi ", "\xC3\xA0", "_", "[", "`", "z", "Z", " "};
    const std::string shared(60, 'M');
    std::vector<std::string> added;
    for (int i = 0; i < 30'000; ++i) {
        std::string line = i % 3 == 0 ? shared : std::string();
        const int count = static_cast<int>(random() % 8);
        for (int p = 0; p < count; ++p) line += pieces[random() % std::size(pieces)];
        added.push_back(line);
    }
    LineList lines;
    for (const std::string& line : added) lines.Add(line);
    lines.SortWithoutRegardToCase();

    const auto folded = [](std::string_view text) {
        std::string out(text);
        for (char& c : out) c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        return std::vector<unsigned char>(out.begin(), out.end());
    };
    std::ranges::stable_sort(added, [&](const std::string& a, const std::string& b) { return folded(a) < folded(b); });
    EXPECT_EQ(Texts(lines), added);
}

}  // namespace
}  // namespace brevano
