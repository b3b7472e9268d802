/*
 * Drives the four navigation buttons of a patient card against a stored archive and checks the
 * record shown, the position label and the messages. A parameterised test takes one table row at a
 * time: it stores the records, puts the card at a position or types on a new one, and clicks a
 * single command. The detail tests cover how a record fills the controls, a check box value that
 * is neither yes nor no, and an archive that cannot be opened.
 */
#include <optional>

#include "patients/card_fixture.h"

namespace brevano {
namespace {

using test::RecordedMessage;

const QString kEmptyArchive = QStringLiteral("L'archivio non contiene nessuna scheda.");
const QString kAccess = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
// Differs from each stored name "Paziente n", so finding it after a command proves that no record
// was loaded.
constexpr const char* kShown = "Scheda mostrata";

// One cell of the navigation table: an archive of `count` records named "Paziente 1"...,
// a card showing `kShown` at `position` (none: a new card), one command.
struct NavigationCase {
    const char* column;
    int count;
    std::optional<int> position;
    const char* command;
    std::optional<int> shows;  // the record shown afterwards; none: the card is unchanged
    const char* label;         // lblPosizione afterwards
    bool emptyArchiveMessage;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of
// NavigationCase. It names the failing row where gtest would otherwise dump bytes.
void PrintTo(const NavigationCase& c, std::ostream* out) { *out << c.column << ", " << c.command; }

class NavigationTest : public test::PatientCardTest, public testing::WithParamInterface<NavigationCase> {};

TEST_P(NavigationTest, FollowsTheTable) {
    const NavigationCase& c = GetParam();
    std::vector<TSchedaPaziente> records;
    // Counting from 1 makes the number in the name equal to the record's position, and the
    // expected name below relies on it.
    for (int i = 1; i <= c.count; ++i) records.push_back(test::RequiredRecord("Paziente " + std::to_string(i)));
    test::StoreRecords(folder.path(), records);
    if (c.position) {
        // The position is taken as given, without a matching record: the rows with c = 0 and p = 2
        // show a number the archive does not have.
        window.ShowPatientRecord(test::RequiredRecord(kShown), *c.position);
    } else {
        Type("txtPaziente", QString::fromLatin1(kShown));
        host.answers = {QMessageBox::No};  // typed on a new card, and dropped when a record replaces it
    }

    Click(c.command);

    const QString expectedName = c.shows ? QStringLiteral("Paziente %1").arg(*c.shows) : QString::fromLatin1(kShown);
    EXPECT_EQ(Edit("txtPaziente").text(), expectedName);
    EXPECT_EQ(Position(), c.label);
    std::vector<RecordedMessage> expectedMessages;
    // The save question belongs to a typed card that is about to be replaced. A card filled by
    // ShowPatientRecord does not count as modified, and with an empty archive the typed card
    // stays, so neither case asks.
    if (!c.position && c.shows)
        expectedMessages.push_back(
            {MessageKind::SaveQuestion, QStringLiteral("La scheda è stata modificata. Salvare le modifiche?")});
    if (c.emptyArchiveMessage) expectedMessages.push_back({MessageKind::Information, kEmptyArchive});
    EXPECT_EQ(host.messages, expectedMessages);
}

// cmdPrimo and cmdUltimo load their record even when the card already stands on it: at p = c = 3
// cmdUltimo replaces the shown text with "Paziente 3". cmdIndietro at 1 and cmdAvanti at c leave
// the card alone, without a message. With an empty label cmdIndietro and cmdAvanti both go to
// record 1.
INSTANTIATE_TEST_SUITE_P(
    EveryCell, NavigationTest,
    testing::Values(
        // c = 0, new card: a message; only Next empties the (already empty) label.
        NavigationCase{"c = 0, new card", 0, std::nullopt, "cmdPrimo", std::nullopt, "", true},
        NavigationCase{"c = 0, new card", 0, std::nullopt, "cmdIndietro", std::nullopt, "", true},
        NavigationCase{"c = 0, new card", 0, std::nullopt, "cmdAvanti", std::nullopt, "", true},
        NavigationCase{"c = 0, new card", 0, std::nullopt, "cmdUltimo", std::nullopt, "", true},
        // c = 0 while the card still shows a number: Next alone empties it.
        NavigationCase{"c = 0, p = 2", 0, 2, "cmdPrimo", std::nullopt, "2", true},
        NavigationCase{"c = 0, p = 2", 0, 2, "cmdIndietro", std::nullopt, "2", true},
        NavigationCase{"c = 0, p = 2", 0, 2, "cmdAvanti", std::nullopt, "", true},
        NavigationCase{"c = 0, p = 2", 0, 2, "cmdUltimo", std::nullopt, "2", true},
        // Label empty.
        NavigationCase{"label empty", 3, std::nullopt, "cmdPrimo", 1, "1", false},
        NavigationCase{"label empty", 3, std::nullopt, "cmdIndietro", 1, "1", false},
        NavigationCase{"label empty", 3, std::nullopt, "cmdAvanti", 1, "1", false},
        NavigationCase{"label empty", 3, std::nullopt, "cmdUltimo", 3, "3", false},
        // p = 1.
        NavigationCase{"p = 1", 3, 1, "cmdPrimo", 1, "1", false},
        NavigationCase{"p = 1", 3, 1, "cmdIndietro", std::nullopt, "1", false},
        NavigationCase{"p = 1", 3, 1, "cmdAvanti", 2, "2", false},
        NavigationCase{"p = 1", 3, 1, "cmdUltimo", 3, "3", false},
        // 1 < p < c.
        NavigationCase{"middle", 5, 3, "cmdPrimo", 1, "1", false},
        NavigationCase{"middle", 5, 3, "cmdIndietro", 2, "2", false},
        NavigationCase{"middle", 5, 3, "cmdAvanti", 4, "4", false},
        NavigationCase{"middle", 5, 3, "cmdUltimo", 5, "5", false},
        // p = c.
        NavigationCase{"p = c", 3, 3, "cmdPrimo", 1, "1", false},
        NavigationCase{"p = c", 3, 3, "cmdIndietro", 2, "2", false},
        NavigationCase{"p = c", 3, 3, "cmdAvanti", std::nullopt, "3", false},
        NavigationCase{"p = c", 3, 3, "cmdUltimo", 3, "3", false},
        // c = 1: the column p = 1.
        NavigationCase{"c = 1", 1, 1, "cmdPrimo", 1, "1", false},
        NavigationCase{"c = 1", 1, 1, "cmdIndietro", std::nullopt, "1", false},
        NavigationCase{"c = 1", 1, 1, "cmdAvanti", std::nullopt, "1", false},
        NavigationCase{"c = 1", 1, 1, "cmdUltimo", 1, "1", false}));

using NavigationDetailTest = test::PatientCardTest;

TEST_F(NavigationDetailTest, ShowsEveryFieldTheCheckBoxAndTheAttachments) {
    TSchedaPaziente record = test::RequiredRecord("Esposito Carla");
    // The cast relies on the order of PatientField: the checks below expect 1 to be DataNasc and
    // 29 to be Note. Index 0 is left out to keep the name. A field inserted among the first thirty
    // would shift these values.
    for (std::size_t i = 1; i < 30; ++i) {
        if (i == 3 || i == 7) continue;  // the provinces get a real code below
        record.SetText(static_cast<PatientField>(i), "valore " + std::to_string(i));
    }
    record.SetText(PatientField::ProvNasc, "NA");
    record.SetText(PatientField::ProvRes, "SA");
    record.SetFlag(PatientField::Ricontatta, true);
    record.SetText(PatientField::File01, "referto.pdf");
    record.SetText(PatientField::Desc03, "Radiografia torace");
    test::StoreRecords(folder.path(), {record});

    Click("cmdUltimo");
    EXPECT_EQ(Edit("txtPaziente").text(), "Esposito Carla");
    EXPECT_EQ(Edit("txtDataNasc").text(), "valore 1");
    EXPECT_EQ(Edit("txtProvNasc").text(), "NA");
    EXPECT_EQ(Edit("txtProvRes").text(), "SA");
    EXPECT_EQ(Edit("txtNote").text(), "valore 29");
    EXPECT_TRUE(Ricontatta().isChecked());
    EXPECT_EQ(test::Find<QLabel>(window, "lblFile01").text(), "referto.pdf");
    EXPECT_EQ(test::Find<QLabel>(window, "lblFile02").text(), "");
    EXPECT_EQ(test::Find<QLabel>(window, "lblDesc03").text(), "Radiografia torace");
    // The label carries the attachment's name while hidden; the text above is read from a control
    // the person does not see.
    EXPECT_FALSE(test::Find<QLabel>(window, "lblFile01").isVisible());
}

TEST_F(NavigationDetailTest, ARicontattaNeitherYesNorNoLeavesTheCheckBoxAsItWas) {
    TSchedaPaziente yes = test::RequiredRecord("Uno");
    yes.SetFlag(PatientField::Ricontatta, true);
    TSchedaPaziente other = test::RequiredRecord("Due");
    other.SetText(PatientField::Ricontatta, "Fo");
    TSchedaPaziente empty = test::RequiredRecord("Tre");
    empty.SetText(PatientField::Ricontatta, "");
    TSchedaPaziente no = test::RequiredRecord("Quattro");
    test::StoreRecords(folder.path(), {yes, other, empty, no});

    // The two middle records are visited twice. Coming from Uno the box stays checked at "Fo" and
    // at the empty value; coming back from Quattro it stays clear at the same two, so its state is
    // left over from the record shown before.
    const std::vector<std::pair<const char*, bool>> steps = {
        {"cmdPrimo", true}, {"cmdAvanti", true}, {"cmdAvanti", true},
        {"cmdAvanti", false}, {"cmdIndietro", false}, {"cmdIndietro", false},
    };
    for (const auto& [command, checked] : steps) {
        Click(command);
        EXPECT_EQ(Ricontatta().isChecked(), checked) << command << " to " << Position().toStdString();
    }
}

TEST_F(NavigationDetailTest, AnUnreadableArchiveShowsTheErrorAndKeepsTheCard) {
    // A directory in the place of the file makes opening the archive fail.
    std::filesystem::create_directory(ArchivePath());
    window.ShowPatientRecord(test::RequiredRecord(kShown), 2);
    for (const char* command : {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo"}) {
        host.messages.clear();
        Click(command);
        EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{{MessageKind::Error, kAccess}})) << command;
        EXPECT_EQ(Edit("txtPaziente").text(), kShown);
        // Unlike with an empty archive, cmdAvanti keeps the number here.
        EXPECT_EQ(Position(), "2");
    }
}

}  // namespace
}  // namespace brevano
