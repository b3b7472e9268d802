// The Qt-free pieces of the patient lists: the summary and recontact lines, the filters,
// the import texts and the find in a list.
#include <gtest/gtest.h>

#include "core/text_codec.h"
#include "patients/patient_filter.h"
#include "patients/patient_list_fixture.h"
#include "patients/summary_line.h"
#include "support/temp_folder.h"
#include "ui/find_in_list.h"
#include "ui/line_list.h"

namespace brevano {
namespace {

using enum PatientField;
using test::MakeCard;

TEST(CardLine, ColumnsAreCutOrPaddedToTheirWidthAndTheLastPieceIsWhole) {
    const TSchedaPaziente card = MakeCard({{Paziente, "ABCDEFGHIJKLMNOPQRSTUVWXYZàèìò"},  // 30 characters
                                           {Recapito, "333 1234567"},
                                           {CodFisc, "RSSMRA80A01H501U"},
                                           {Tessera, "80380000001234567890123456789"},
                                           {Note, "  allergia al lattice, controllo a maggio  "},
                                           {Questioni, "richiamare per l'ECG"}});

    // The columns are 26, 15, 16 and 25 characters wide. The name loses its four accented letters
    // after Z, the 29-digit card number stops at its 25th digit, and the short telephone number is
    // filled with blanks. The note is not cut, but the blanks around it are gone.
    EXPECT_EQ(CardLine(card, CardLineKind::Summary),
              "ABCDEFGHIJKLMNOPQRSTUVWXYZ  Tel. 333 1234567      CF: RSSMRA80A01H501U  Tessera n. "
              "8038000000123456789012345  allergia al lattice, controllo a maggio");
    // The recontact line differs in its last piece alone, which comes from Questioni in place of
    // Note.
    EXPECT_EQ(CardLine(card, CardLineKind::Recontact),
              "ABCDEFGHIJKLMNOPQRSTUVWXYZ  Tel. 333 1234567      CF: RSSMRA80A01H501U  Tessera n. "
              "8038000000123456789012345  richiamare per l'ECG");
}

// The lists write each line in place, in the room its fields can take at most: the same line,
// even when every field is full of letters that take three bytes each.
TEST(CardLine, WrittenIntoAListItIsTheSameLine) {
    TSchedaPaziente full;
    for (const PatientField field : {Paziente, Recapito, CodFisc, Tessera, Note, Questioni}) {
        // Byte 0x80 is the euro sign in Windows-1252 and takes three bytes in UTF-8, so the text
        // given to each field is 400 characters and 1200 bytes long.
        full.SetText(field, Windows1252ToUtf8(std::string(400, '\x80')));
    }
    const TSchedaPaziente cards[] = {full, MakeCard({{Paziente, "Nicolò\r\nForlì"}, {Note, "a\rb"}}), TSchedaPaziente{}};
    for (const CardLineKind kind : {CardLineKind::Summary, CardLineKind::Recontact}) {
        LineList lines;
        for (const TSchedaPaziente& card : cards) AddCardLine(card, kind, lines);
        // A line break inside a field must not make two items. The count is asserted, not just
        // expected, because the loop below uses the same index for the cards.
        ASSERT_EQ(lines.size(), std::size(cards));
        for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], CardLine(cards[i], kind)) << i;
    }
}

TEST(CardLine, AnEmptyCardGivesTheFixedPartOfOneHundredAndTenCharacters) {
    const std::string line = CardLine(TSchedaPaziente{}, CardLineKind::Summary);
    // The sum is 26 + 7 + 15 + 6 + 16 + 13 + 25 + 2: four columns, their three labels and the two
    // blanks before the last piece. The substr offsets below are running totals, so changing one
    // width moves each later one.
    EXPECT_EQ(line.size(), 110u);
    EXPECT_EQ(line.substr(26, 7), "  Tel. ");
    EXPECT_EQ(line.substr(48, 6), "  CF: ");
    EXPECT_EQ(line.substr(70, 13), "  Tessera n. ");
    EXPECT_EQ(line.find_first_not_of(' ', 83), std::string::npos);
}

// NICOLÒ has 6 characters in 7 bytes and comes back whole at width 6, where counting bytes would
// cut through Ò. For the same reason àè, already 4 bytes long, still gets one blank at width 3.
TEST(CardLine, ColumnsCountCharactersNotBytes) {
    const struct {
        std::string text;
        std::size_t width;
        std::string column;
    } cases[] = {
        {"", 3, "   "}, {"àè", 3, "àè "}, {"àèìòù", 3, "àèì"}, {"NICOLÒ", 6, "NICOLÒ"}, {"abc", 0, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(PaddedColumn(c.text, c.width), c.column) << c.text;
}

TEST(CardLine, RecordsAreFoundAgainByTheirTrimmedLineExactly) {
    test::TempFolder folder;
    const TSchedaPaziente rossi = MakeCard({{Paziente, "ROSSI MARIO"}, {Note, "uno"}});
    TSchedaPaziente rossiAgain = rossi;
    rossiAgain.SetText(DataNasc, "01/01/1980");  // not on the line
    test::AppendCards(folder.path(), {rossi, MakeCard({{Paziente, "rossi mario"}, {Note, "uno"}}), rossiAgain});

    std::vector<std::pair<std::string, std::int32_t>> found;
    const ArchiveStatus status = ForEachCardWithLine(
        folder.path(), CardLineKind::Summary, "  " + CardLine(rossi, CardLineKind::Summary) + "   ",
        [&](const TSchedaPaziente& card, std::int32_t number) { found.emplace_back(card.Text(DataNasc), number); });

    ASSERT_TRUE(status);
    // Record 2 differs in case and is passed over, while 1 and 3 share a line and are both
    // reported, with numbers counted from 1. A line therefore does not identify one record; the
    // number does.
    EXPECT_EQ(found, (std::vector<std::pair<std::string, std::int32_t>>{{"", 1}, {"01/01/1980", 3}}));
}

TEST(PatientSearch, ActiveFiltersMustAllBeHeldByTheirFieldsWithOnlyAToZFolded) {
    const TSchedaPaziente card = MakeCard({{Paziente, "MARIO ROSSI"},
                                           {ComuneRes, "Roma"},
                                           {PartitaIva, "01234567890"},
                                           {Patologie, "Ipertensione ÈPATICA"},
                                           {Note, "visita di controllo"}});
    const struct {
        // The position in the array picks the field: in these rows 0 is Paziente, 1 ComuneRes, 2
        // PartitaIva, 6 Patologie and 9 Note. Positions left out are empty strings and filter
        // nothing.
        std::array<std::string, 10> typed;
        // A filter of blanks alone counts as inactive, but a blank around real text is kept: "
        // rossi" is held by MARIO ROSSI and "rossi " is not.
        std::size_t active;
        bool matches;
    } cases[] = {
        {{}, 0, true},
        {{"ross", "roma"}, 2, true},
        {{"ross", "milano"}, 2, false},
        {{" rossi"}, 1, true},
        {{"rossi mario"}, 1, false},
        {{"rossi "}, 1, false},
        {{"   ", "\t"}, 0, true},
        {{"", "", "456"}, 1, true},
        {{"", "", "", "", "", "", "èpatica"}, 1, false},
        {{"", "", "", "", "", "", "ÈPATICA"}, 1, true},
        {{"", "", "", "", "", "", "", "", "", "CONTROLLO"}, 1, true},
        {{"", "", "", "", "", "", "", "", "", "controllo "}, 1, false},
    };
    for (const auto& c : cases) {
        const PatientSearch search(c.typed);
        EXPECT_EQ(search.ActiveCount(), c.active) << c.typed[0] << "|" << c.typed[1];
        EXPECT_EQ(search.Matches(card), c.matches) << c.typed[0] << "|" << c.typed[1] << "|" << c.typed[6];
    }
}

TEST(PersonImport, JoinsTheTrimmedValuesAsTheCertificateWantsThem) {
    EXPECT_EQ(PersonImportOf(MakeCard({{Paziente, "ROSSI MARIO"},
                                       {DataNasc, "01/02/1980"},
                                       {ComuneNasc, "Torino"},
                                       {ProvNasc, "TO"},
                                       {IndirizzoRes, "Via Roma 1"},
                                       {CapRes, "10100"},
                                       {ComuneRes, "Torino"},
                                       {ProvRes, "TO"}})),
              (PersonImport{"ROSSI MARIO", "01/02/1980", "Torino TO", "Via Roma 1 - CAP 10100 - Torino TO"}));
    // The fixed separators stay when the values are missing, so the town keeps a blank after it
    // and an empty address is still not an empty string.
    EXPECT_EQ(PersonImportOf(MakeCard({{ComuneNasc, "Torino"}})), (PersonImport{"", "", "Torino ", " - CAP  -  "}));
}

TEST(FindInList, FoldsOnlyTheLettersAToZ) {
    EXPECT_EQ(LowerAZ("ROSSI Èlia ÀB"), "rossi Èlia Àb");
    // The second argument has to be lowered already; just the text searched in is folded here.
    EXPECT_TRUE(ContainsLowered("MARIO ROSSI", "o ro"));
    EXPECT_FALSE(ContainsLowered("ÈLIA", "èlia"));
    EXPECT_FALSE(ContainsLowered("ROSSI", ""));
    EXPECT_FALSE(ContainsLowered("", "a"));
}

TEST(FindInList, ANewTextStartsAtTheFirstItemAndTheSameTextGoesRoundTheList) {
    const LineList lines = {"ALFA rossi", "BETA", "GAMMA ROSSI", "DELTA", "EPSILON Rossi"};
    // The finder remembers the last text between calls, so these steps form one sequence: moving
    // or removing a row can change whether the next text counts as new.
    ListFinder finder;
    const struct {
        std::ptrdiff_t selected;
        std::string text;
        // An index comes back even when nothing matches: the selection, or 0 when there is none.
        // The result alone does not tell a caller whether the text was found.
        std::size_t expected;
    } steps[] = {
        {-1, "ROSSI", 0},                   // no selection: the first item is tested first
        {0, "rossi", 2},                    // the same text, lowered: on after the selected item
        {2, "Rossi", 4},  {4, "rossi", 0},  // round from the last to the first
        {3, "rossi", 4},                    // on from wherever the person has moved the selection
        {4, "delta", 3},                    // a new text starts again at the first item
        {3, "zeta", 3},                     // nowhere: the selection stays
        {-1, "zeta", 0},                    // nowhere and nothing selected: the first item
        {1, "", 1},                         // an empty text is found nowhere
    };
    for (const auto& step : steps) {
        EXPECT_EQ(finder.Find(lines, step.selected, step.text), step.expected)
            << step.text << " from " << step.selected;
    }
}

TEST(FindInList, WithOneMatchingLineTheSameTextStaysOnIt) {
    const LineList lines = {"uno", "due", "tre"};
    ListFinder finder;
    EXPECT_EQ(finder.Find(lines, -1, "due"), 1u);
    EXPECT_EQ(finder.Find(lines, 1, "due"), 1u);
    finder.Reset();
    EXPECT_EQ(finder.Find(lines, 2, "uno"), 0u) << "after a reset the text counts as new";
}

}  // namespace
}  // namespace brevano
