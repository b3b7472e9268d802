// Two stations on one card: the same cases for either card window. A is the window on screen,
// B (and C) other stations, real processes saving the same archive.
//
// A test file instantiates them with a Card that gives: Window, Layout, kArchive, the control
// and record field a doctor edits (kEditedControl, kEditedField) and Stored(name), a record the
// window can save unchanged.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <string>
#include <vector>

#include "core/record_archive.h"
#include "support/other_station.h"
#include "support/scripted_host.h"
#include "support/temp_folder.h"
#include "support/widget_driving.h"

namespace brevano::test {

// These texts are compared whole with what the host recorded, so they must match the window's own
// wording to the last character, the unusual line breaks included.
inline const QString kChangedElsewhere = QStringLiteral(
    "Attenzione: la scheda è stata modificata da un'altra postazione dopo essere stata aperta.\n\r\n\r"
    "Sovrascrivere le modifiche dell'altra postazione con quelle presenti sullo schermo?");
inline const QString kOtherVersionKept = QStringLiteral(
    "Per vedere la versione salvata dall'altra postazione, riaprire la scheda; per conservare entrambe, usare "
    "Duplica.");
inline const QString kCardUpdated =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
inline const QString kArchiveAccess = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");

// Holds one window on a private folder and the steps the cases are built from. Card supplies the
// window type and the record layout, so a step names controls and fields only through it or by the
// button names both windows share.
template <typename Card>
class TwoStationsTest : public testing::Test {
protected:
    using Layout = typename Card::Layout;
    using Record = FixedRecord<Layout>;
    static constexpr std::size_t kSize = Layout::kSize;

    TwoStationsTest() : host(folder.path()), window(host) {
        QCursor::setPos(QPoint(5000, 5000));  // the window must not open under the mouse
        ShowActive(window);
    }

    // Rossi (record 1) and Bianchi (record 2), then A shows record 1 and types into it.
    void ALoadsAndEdits() {
        LayArchive();
        Click("cmdPrimo");
        TypeOverEdited(kTypedAtA);
    }
    // Starts from no file, so Rossi is record 1 and Bianchi record 2 on each call, also when one
    // test calls this several times.
    void LayArchive() {
        std::filesystem::remove(ArchivePath());
        auto archive = RecordArchive<Layout>::Open(folder.path(), ArchiveAccess::Write);
        ASSERT_TRUE(archive);
        for (const char* name : {"Rossi Mario", "Bianchi Anna"}) ASSERT_TRUE(archive->Append(Card::Stored(name)));
        ASSERT_TRUE(archive->Close());
    }
    // Typing goes through key events because setText would not count as an edit by the user:
    // QLineEdit emits textEdited only for real input.
    void TypeOverEdited(const QString& text) {
        QLineEdit& edit = Find<QLineEdit>(window, Card::kEditedControl);
        edit.clear();
        edit.setFocus();
        TypeText(&edit, text);
    }
    // Returns after the other process has ended, so B's save is complete before A's next step.
    int OtherStationSaves(int number, const std::string& text) {
        return SaveAtOtherStation(folder.path(), Card::kArchive, number, Card::kEditedField, text);
    }
    void Click(const char* name) { QTest::mouseClick(&Find<QAbstractButton>(window, name), Qt::LeftButton); }
    // Clears the messages first, so a comparison afterwards sees this save alone, and replaces
    // answers left over from an earlier one. With no answers given, an unexpected question would
    // be answered Yes, but it would still stand in messages and fail the comparison.
    void Save(std::vector<QMessageBox::StandardButton> answers = {}) {
        host.messages.clear();
        host.answers.assign(answers.begin(), answers.end());
        Click("cmdSalva");
    }
    QString Edited() { return Find<QLineEdit>(window, Card::kEditedControl).text(); }
    QString Position() { return Find<QLabel>(window, "lblPosizione").text(); }

    std::filesystem::path ArchivePath() const { return folder / Card::kArchive; }
    // Records lie back to back from the start of the file: record 1 begins at byte 0, record 2 at
    // byte kSize.
    std::string StoredBytes(int number) { return ReadBytes(ArchivePath()).substr((number - 1) * kSize, kSize); }
    // Reads through the archive code, not the raw bytes. A record that cannot be read gives an
    // empty text, so the caller's comparison fails instead of using a failed result.
    std::string StoredEdited(int number) {
        auto archive = RecordArchive<Layout>::Open(folder.path(), ArchiveAccess::Read);
        EXPECT_TRUE(archive);
        const ArchiveResult<Record> record = archive->Read(number);
        EXPECT_TRUE(archive->Close());
        return record ? record->Text(*FieldByName<Layout>(Card::kEditedField)) : std::string();
    }

    // What the person sees after answering No. The question must offer No as its default, so that
    // pressing Enter does not overwrite the other station's work.
    static std::vector<RecordedMessage> Asked() {
        return {{MessageKind::Question, kChangedElsewhere, QuestionDefault::No}, {MessageKind::Information, kOtherVersionKept}};
    }
    static std::vector<RecordedMessage> Updated() { return {{MessageKind::Information, kCardUpdated}}; }

    inline static const QString kTypedAtA = QStringLiteral("scritto alla postazione A");

    // The order matters: host is built from folder and window from host. Destruction runs the
    // other way, so the window is gone before the host it uses, and the folder is deleted last.
    TempFolder folder;
    ScriptedHost host;
    typename Card::Window window;
};

// The suite is only a pattern here; each test file names its own Card. The tests reach the fixture
// through this-> because its base class depends on the type parameter.
TYPED_TEST_SUITE_P(TwoStationsTest);

TYPED_TEST_P(TwoStationsTest, AnotherStationsSaveIsAskedAboutAndNoWritesNothingAndKeepsTheScreen) {
    this->ALoadsAndEdits();
    ASSERT_EQ(this->OtherStationSaves(1, "scritto alla postazione B"), 0);
    // Taken after B's save, so the comparison below proves that A's refused save changed nothing
    // in the file, record 2 included.
    const std::string afterB = ReadBytes(this->ArchivePath());

    this->Save({QMessageBox::No});
    EXPECT_EQ(this->host.messages, this->Asked());
    EXPECT_EQ(ReadBytes(this->ArchivePath()), afterB) << "B's record byte for byte";
    EXPECT_EQ(this->Edited(), this->kTypedAtA);
    EXPECT_EQ(this->Position(), "1");

    // Answering No must not make B's version count as the one shown, or this second save would
    // overwrite it without a question.
    this->Save({QMessageBox::No});
    EXPECT_EQ(this->host.messages, this->Asked()) << "the screen still holds the older version";
}

TYPED_TEST_P(TwoStationsTest, YesWritesTheScreenAndTheNextSaveAsksNothing) {
    this->ALoadsAndEdits();
    ASSERT_EQ(this->OtherStationSaves(1, "scritto alla postazione B"), 0);
    // Raw bytes of the neighbouring record, to show that overwriting record 1 stays within its own
    // kSize bytes.
    const std::string untouched = this->StoredBytes(2);

    this->Save({QMessageBox::Yes});
    EXPECT_EQ(this->host.messages,
              (std::vector<RecordedMessage>{{MessageKind::Question, kChangedElsewhere, QuestionDefault::No},
                                            {MessageKind::Information, kCardUpdated}}));
    EXPECT_EQ(this->StoredEdited(1), this->kTypedAtA.toStdString());
    EXPECT_EQ(this->StoredBytes(2), untouched);

    // A second edit after the overwrite. If A still compared with what it first loaded, its own
    // save would look like another station's and raise the question.
    this->TypeOverEdited(QStringLiteral("ancora A"));
    this->Save();
    EXPECT_EQ(this->host.messages, this->Updated()) << "A keeps what it stored as the version shown";
    EXPECT_EQ(this->StoredEdited(1), "ancora A");
}

// What B does between A's load and A's save, leaving record 1 holding what A was shown.
struct QuietCase {
    const char* what;
    std::vector<std::pair<int, std::string>> savesOfB;  // record, text of the edited field
};

TYPED_TEST_P(TwoStationsTest, NoQuestionWhileTheRecordHoldsWhatWasShown) {
    // The text LayArchive stores in record 1, so B can put back exactly what A was shown.
    const std::string original =
        TypeParam::Stored("Rossi Mario").Text(*FieldByName<typename TypeParam::Layout>(TypeParam::kEditedField));
    // The last case saves twice at B and ends with the original text. It passes only if A compares
    // contents, not the time or number of saves.
    const std::vector<QuietCase> cases = {
        {"A alone", {}},
        {"B saves another record", {{2, "scritto alla postazione B"}}},
        {"B changes the record and changes it back", {{1, "scritto alla postazione B"}, {1, original}}},
    };
    for (const QuietCase& c : cases) {
        // Lays the archive afresh and reloads record 1, so no case sees what the one before it
        // saved.
        this->ALoadsAndEdits();
        for (const auto& [number, text] : c.savesOfB) ASSERT_EQ(this->OtherStationSaves(number, text), 0) << c.what;
        this->Save();
        EXPECT_EQ(this->host.messages, this->Updated()) << c.what;
        EXPECT_EQ(this->StoredEdited(1), this->kTypedAtA.toStdString()) << c.what;
    }
}

TYPED_TEST_P(TwoStationsTest, TheQuestionHoldsNoLockAndYesAsksAgainWhenAThirdStationSavedMeanwhile) {
    this->ALoadsAndEdits();
    ASSERT_EQ(this->OtherStationSaves(1, "scritto alla postazione B"), 0);
    // Stays at -1 if the step never runs, so the check for 0 also proves that C was started.
    int stationC = -1;
    // Runs inside A's first question, and A's save cannot go on until C's process has ended. There
    // is one step for two questions: C saves during the first, nothing changes during the second,
    // and so the second Yes writes.
    this->host.whileAsking.push_back([&] { stationC = this->OtherStationSaves(1, "scritto alla postazione C"); });

    this->Save({QMessageBox::Yes, QMessageBox::Yes});
    EXPECT_EQ(stationC, 0) << "C saved while A's question waited";
    EXPECT_EQ(this->host.messages,
              (std::vector<RecordedMessage>{{MessageKind::Question, kChangedElsewhere, QuestionDefault::No},
                                            {MessageKind::Question, kChangedElsewhere, QuestionDefault::No},
                                            {MessageKind::Information, kCardUpdated}}));
    EXPECT_EQ(this->StoredEdited(1), this->kTypedAtA.toStdString());
}

TYPED_TEST_P(TwoStationsTest, ARecordNowBeyondTheEndKeepsTheArchiveMessage) {
    this->LayArchive();
    // Shows record 2, which no longer exists once the file is cut to one record below.
    this->Click("cmdUltimo");
    this->TypeOverEdited(this->kTypedAtA);
    const std::string replaced = this->StoredBytes(1);
    // The file is now kSize bytes long, while A's record would begin exactly at its end.
    WriteBytes(this->ArchivePath(), replaced);  // the archive was replaced by one of a single card

    this->Save();
    // The error stands alone: there is no stored version to ask about. The checks after it make
    // sure that the card was not appended as a new record and that the typed text is still on
    // screen.
    EXPECT_EQ(this->host.messages, (std::vector<RecordedMessage>{{MessageKind::Error, kArchiveAccess}}));
    EXPECT_EQ(ReadBytes(this->ArchivePath()), replaced);
    EXPECT_EQ(this->Position(), "2");
    EXPECT_EQ(this->Edited(), this->kTypedAtA);
}

// Each TYPED_TEST_P must be listed here by name; googletest reports a test that is defined but not
// registered.
REGISTER_TYPED_TEST_SUITE_P(TwoStationsTest, AnotherStationsSaveIsAskedAboutAndNoWritesNothingAndKeepsTheScreen,
                            YesWritesTheScreenAndTheNextSaveAsksNothing, NoQuestionWhileTheRecordHoldsWhatWasShown,
                            TheQuestionHoldsNoLockAndYesAsksAgainWhenAThirdStationSavedMeanwhile,
                            ARecordNowBeyondTheEndKeepsTheArchiveMessage);

}  // namespace brevano::test
