/*
 * Clicks the four buttons that move through the archive and checks their effect on the card, with
 * three records, with none and with an archive that cannot be read. A test prepares the archive
 * and the card, clicks, then compares the messages gathered by the host, the position label and
 * the fields. Where unsaved typing matters, StartAt sets up the card and empties the message list,
 * so it has to run before the click.
 */
#include <tuple>

#include "certificates/certificate_fixture.h"

namespace brevano {
namespace {

using test::RecordedMessage;

const QString kEmptyArchive = QStringLiteral("L'archivio non contiene nessuna scheda.");

struct NavigationCell {
    const char* command;
    int position;  // 0: a new card
    int shown;     // the record shown, 0 when nothing happens
};

class NavigationTest : public test::CertificateWindowTest {
protected:
    // The names end in the record's position, so the expected name can be made from the cell's
    // number.
    void StoreThree() {
        test::StoreRecords(folder.path(), {test::SampleRecord(QStringLiteral("Paziente 1")),
                                           test::SampleRecord(QStringLiteral("Paziente 2")),
                                           test::SampleRecord(QStringLiteral("Paziente 3"))});
    }
    // The card at the cell's starting position, with a name typed over it.
    void StartAt(int position) {
        window.ClearCertificateCard();
        // The number is just the position the card is told it has. "Partenza" is not in the
        // archive, so a start at 5 works with three stored records.
        if (position > 0) window.ShowCertificateRecord(test::SampleRecord(QStringLiteral("Partenza")), position);
        // Typing leaves an unsaved change on the card, which is what makes the window ask before
        // another record replaces it.
        Edit("txtPaziente").clear();
        Type("txtPaziente", QStringLiteral("Digitato"));
        host.messages.clear();
    }
};

TEST_F(NavigationTest, EachCommandShowsTheRecordOfItsCellOrLeavesTheCardAlone) {
    StoreThree();
    // For example, going back from 3 shows record 2, while going forward from 3, or from 5 beyond
    // the end, finds nothing and leaves the card alone. From a new card, both directions lead to
    // record 1.
    const std::vector<NavigationCell> cells = {
        {"cmdPrimo", 0, 1},    {"cmdPrimo", 2, 1},    {"cmdPrimo", 1, 1},     {"cmdUltimo", 0, 3},
        {"cmdUltimo", 1, 3},   {"cmdUltimo", 3, 3},   {"cmdIndietro", 0, 1},  {"cmdIndietro", 3, 2},
        {"cmdIndietro", 2, 1}, {"cmdIndietro", 1, 0}, {"cmdAvanti", 0, 1},    {"cmdAvanti", 1, 2},
        {"cmdAvanti", 2, 3},   {"cmdAvanti", 3, 0},   {"cmdAvanti", 5, 0},
    };
    for (const NavigationCell& cell : cells) {
        const std::string situation = std::string(cell.command) + " from " + std::to_string(cell.position);
        StartAt(cell.position);
        // Assigned anew in each round, so an answer left over from a cell that asks nothing does
        // not reach the next one.
        host.answers = {QMessageBox::No};  // what was typed is dropped when a record replaces it
        Click(cell.command);
        std::vector<RecordedMessage> asked;
        if (cell.shown)
            asked.push_back(
                {MessageKind::SaveQuestion, QStringLiteral("La scheda è stata modificata. Salvare le modifiche?")});
        EXPECT_EQ(host.messages, asked) << situation;
        EXPECT_EQ(Position(), QString::number(cell.shown ? cell.shown : cell.position)) << situation;
        EXPECT_EQ(Edit("txtPaziente").text(),
                  cell.shown ? QStringLiteral("Paziente %1").arg(cell.shown) : QStringLiteral("Digitato"))
            << situation;
    }
}

TEST_F(NavigationTest, AnEmptyArchiveIsReportedAndOnlyNextEmptiesThePosition) {
    const std::vector<std::pair<const char*, QString>> cells = {
        {"cmdPrimo", "2"}, {"cmdIndietro", "2"}, {"cmdAvanti", ""}, {"cmdUltimo", "2"}};
    for (const auto& [command, position] : cells) {
        StartAt(2);
        Click(command);
        EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{{MessageKind::Information, kEmptyArchive}})) << command;
        EXPECT_EQ(Position(), position) << command;
        EXPECT_EQ(Edit("txtPaziente").text(), "Digitato") << command;
    }
    EXPECT_EQ(std::filesystem::file_size(ArchivePath()), 0u) << "looking creates the archive empty";
}

TEST_F(NavigationTest, ARecordReplacesEveryFieldOfTheCard) {
    TSchedaCertificato record;
    for (const test::SampleField& sample : test::SampleCard()) {
        record.SetText(sample.field, ToUtf8(sample.text));
    }
    record.SetFlag(CertificateField::Completato, true);
    test::StoreRecords(folder.path(), {record});
    // A field the window failed to load would still read "1", which is none of the sample texts.
    for (const test::SampleField& sample : test::SampleCard()) Edit(sample.control).setText(QStringLiteral("1"));

    Click("cmdUltimo");
    for (const test::SampleField& sample : test::SampleCard()) {
        EXPECT_EQ(Edit(sample.control).text(), sample.text) << sample.control;
    }
    EXPECT_TRUE(Completato().isChecked());
    EXPECT_EQ(Position(), "1");
}

TEST_F(NavigationTest, TheCompletedBoxFollowsSiAndNoAndKeepsItsStateOtherwise) {
    TSchedaCertificato neither = test::SampleRecord(QStringLiteral("Paziente 3"), std::nullopt);
    // "Si" without the accent counts as neither yes nor no, so record 3 must leave the box as it
    // was.
    neither.SetText(CertificateField::Completato, "Si");
    test::StoreRecords(folder.path(), {test::SampleRecord(QStringLiteral("Paziente 1"), true),
                                       test::SampleRecord(QStringLiteral("Paziente 2"), false), neither});
    // The position carries over, so the steps visit records 1, 2, 3, 1 and 3. Records 1 and 2 are
    // met with the box in the opposite state and must change it; record 3 is met once with it off
    // and once with it on.
    const std::vector<std::tuple<const char*, bool, bool>> steps = {
        {"cmdPrimo", false, true},  {"cmdAvanti", true, false}, {"cmdAvanti", false, false},
        {"cmdPrimo", false, true},  {"cmdUltimo", true, true},
    };
    for (const auto& [command, before, after] : steps) {
        Completato().setChecked(before);
        Click(command);
        EXPECT_EQ(Completato().isChecked(), after) << command << " from " << before;
    }
}

TEST_F(NavigationTest, AnUnreadableArchiveShowsTheErrorAndKeepsTheCard) {
    // A directory under the archive's name cannot be read as a file, so the failure does not
    // depend on the rights of the user running the tests.
    std::filesystem::create_directory(ArchivePath());
    for (const char* command : {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo"}) {
        StartAt(2);
        Click(command);
        EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{{MessageKind::Error, test::kAccessMessage}})) << command;
        // Unlike with an empty archive, the position stays in place after cmdAvanti too.
        EXPECT_EQ(Position(), "2") << command;
        EXPECT_EQ(Edit("txtPaziente").text(), "Digitato") << command;
    }
}

}  // namespace
}  // namespace brevano
