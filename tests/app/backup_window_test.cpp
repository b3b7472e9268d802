// The backup window driven as a person would: choose the folder, make a copy, verify it,
// restore it; and the launcher's reminder of an old copy.
#include <gtest/gtest.h>

#include <chrono>

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStorageInfo>
#include <QTreeWidget>

#include "app/Avvio.h"
#include "app/Backup.h"
#include "app/backup_texts.h"
#include "backup/backup_rotation.h"
#include "backup/backup_settings.h"
#include "backup_fixture.h"
#include "core/utf8_path.h"
#include "support/scripted_host.h"
#include "support/temp_folder.h"
#include "support/widget_driving.h"
#include "ui/message_kind.h"
#include "ui/picture_button.h"

namespace brevano {
namespace {

using test::Find;

// Every test here starts after the first opening is over: program folder filled, copies' folder
// chosen, window on screen, message list empty. Counts of messages in the tests therefore begin at
// zero.
class BackupWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The window is already built as a member by now, but the folder must be filled before it
        // is shown, since the opening is what reads it.
        test::FillProgramFolder(program.path());
        // The first opening asks for the folder; the copies' folder is taken, on the same disk or not.
        host.chosenFolders.push_back(QString::fromStdString(PathToUtf8(copies.path())));
        test::ShowActive(window);
        // Lets work queued by the opening run, so that the folder chooser has taken its scripted
        // folder before the next line looks.
        QApplication::processEvents();
        // An empty queue proves that the opening did ask for a folder. A failure here is fatal and
        // gtest then skips the test's body, which would otherwise run without a chosen folder.
        ASSERT_TRUE(host.chosenFolders.empty());
        host.messages.clear();
    }

    // Finds the button by its object name. The tests look at files and messages right after the
    // click, so they rely on the whole job being done when this returns.
    void Click(const char* name) { QTest::mouseClick(&Find<QPushButton>(window, name), Qt::LeftButton); }
    QTreeWidget& List() { return Find<QTreeWidget>(window, "lstCopie"); }
    // Rows count from 0 with the newest copy on top. A row that does not exist gives a null item,
    // which leaves nothing selected.
    void SelectRow(int row) { List().setCurrentItem(List().topLevelItem(row)); }

    // Members are built in this order and destroyed in reverse: the host needs the program
    // folder's path and the window needs the host, so neither may move above what it uses.
    test::TempFolder program, copies;
    test::ScriptedHost host{program.path()};
    TfrmBackup window{host};
};

TEST_F(BackupWindowTest, OneClickMakesAVerifiedCopyInTheChosenFolder) {
    EXPECT_EQ(window.windowTitle(), " Copia di sicurezza");
    EXPECT_EQ(Find<QLineEdit>(window, "txtCartella").text().toStdString(), PathToUtf8(copies.path()));
    Click("btnCrea");

    EXPECT_TRUE(host.messages.empty());
    // The test sets no time, so the name carries the host's starting moment, 2026-12-15 09:30. The
    // list's first column and the recorded moment below are the same moment in other forms.
    EXPECT_TRUE(std::filesystem::exists(copies / "Brevano_2026-12-15_09-30.zip"));
    const QString result = Find<QLabel>(window, "lblRisultato").text();
    // Only the two ends of the line are fixed; what stands between the name and the file count is
    // left open.
    EXPECT_TRUE(result.startsWith("Brevano_2026-12-15_09-30.zip: ")) << result.toStdString();
    EXPECT_TRUE(result.endsWith(", 8 file, verificata")) << result.toStdString();
    // Fatal on purpose: without a row, the item read next would be null.
    ASSERT_EQ(List().topLevelItemCount(), 1);
    EXPECT_EQ(List().topLevelItem(0)->text(0), "15/12/2026 09:30");
    EXPECT_EQ(List().topLevelItem(0)->text(2), "verificata");

    // Read back whole and verified, the work is done: the bar stands at its end.
    const auto& bar = Find<QProgressBar>(window, "prgCopia");
    EXPECT_EQ(bar.value(), bar.maximum());
    EXPECT_EQ(bar.text(), "100%");

    // Read back from the program folder rather than from the window, so this shows that the folder
    // and the moment reached the disk.
    const BackupSettings settings = ReadBackupSettings(program.path());
    EXPECT_EQ(BackupFolder(program.path(), settings), copies.path());
    EXPECT_EQ(settings.lastVerified, (BackupMoment{2026, 12, 15, 9, 30, 0}));
}

TEST_F(BackupWindowTest, VerifyAndRestoreWithTwoQuestionsKeepingTheCurrentData) {
    Click("btnCrea");
    // Taken before the data is touched: this is the state the restore has to bring back.
    const test::Tree copied = test::DataTreeOf(program.path());
    // One file is changed and one folder removed, so the restore must both replace what differs
    // and recreate what is gone.
    test::WriteBytes(program / "Talmiro.ini", "[Modulo Privacy]\r\nStudio Medico=Altro\r\n");
    std::filesystem::remove_all(program / "Paziente_1");

    SelectRow(0);
    Click("btnVerifica");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], (test::RecordedMessage{MessageKind::Information,
                                                       "La copia del 15/12/2026 09:30 è integra: 8 file verificati."}));

    // The clock moves on after the copy, so the kept data's folder, named to the second from the
    // time of the restore, cannot be mistaken for the copy's own moment.
    host.now = QDateTime(QDate(2026, 12, 16), QTime(8, 15, 30));
    Click("btnRipristina");
    // One message from the verification, two questions and the final notice. No answers are
    // queued, yet the restore goes through, so the host's unscripted reply accepts both questions.
    ASSERT_EQ(host.messages.size(), 4u);
    const std::string kept = PathToUtf8(program / "Ripristino_2026-12-16_08-15-30");
    EXPECT_EQ(host.messages[1].kind, MessageKind::Question);
    EXPECT_TRUE(host.messages[1].text.contains("15/12/2026 09:30"));
    EXPECT_EQ(host.messages[2].kind, MessageKind::Question);
    // The second question names the copy again and adds the folder where the current data will be
    // kept, so the user knows it before agreeing.
    EXPECT_TRUE(host.messages[2].text.contains("15/12/2026 09:30"));
    EXPECT_TRUE(host.messages[2].text.contains(QString::fromStdString(kept)));
    EXPECT_EQ(host.messages[3].kind, MessageKind::Information);
    EXPECT_TRUE(host.messages[3].text.contains(QString::fromStdString(kept)));

    test::Tree restored = test::DataTreeOf(program.path());
    // Closing the window notes its settings in the restored Talmiro.ini; the rest came back.
    restored.erase("Talmiro.ini");
    test::Tree expected = copied;
    expected.erase("Talmiro.ini");
    EXPECT_TRUE(restored == expected);
    // The changed Talmiro.ini, not the copied one, must lie in the kept folder: the data replaced
    // by a restore is set aside, not lost.
    EXPECT_EQ(test::ReadBytes(std::filesystem::path(kept) / "Talmiro.ini"), "[Modulo Privacy]\r\nStudio Medico=Altro\r\n");
}

TEST_F(BackupWindowTest, ANoToEitherQuestionRestoresNothing) {
    Click("btnCrea");
    // Makes the folder differ from the copy. The whole tree is compared afterwards, so even a
    // Ripristino_ folder left behind by a refused restore would show.
    test::WriteBytes(program / "unins000.dll", "changed");
    const test::Tree before = test::TreeOf(program.path());
    SelectRow(0);
    // The first round stops at the first question, the second agrees once and stops at the second
    // question.
    for (const auto& answers : {std::vector{QMessageBox::No}, std::vector{QMessageBox::Yes, QMessageBox::No}}) {
        host.answers.assign(answers.begin(), answers.end());
        Click("btnRipristina");
        EXPECT_TRUE(test::TreeOf(program.path()) == before);
    }
    // One question in the first round and two in the second, with no closing notice in either: 1 +
    // 2 = 3.
    EXPECT_EQ(host.messages.size(), 3u);
}

TEST_F(BackupWindowTest, NothingSelectedIsAWarningAndAVanishedFolderAnError) {
    // No copy has been made yet, so the list is empty and nothing can be selected; both commands
    // must stop at the warning.
    Click("btnVerifica");
    Click("btnRipristina");
    EXPECT_EQ(host.messages,
              (std::vector<test::RecordedMessage>{
                  {MessageKind::Warning, "Attenzione: selezionare una copia nell'elenco."},
                  {MessageKind::Warning, "Attenzione: selezionare una copia nell'elenco."}}));

    std::filesystem::remove_all(copies.path());  // the USB key was pulled out
    Click("btnCrea");
    ASSERT_EQ(host.messages.size(), 3u);
    EXPECT_EQ(host.messages[2].kind, MessageKind::Error);
    EXPECT_TRUE(host.messages[2].text.startsWith("Attenzione: la copia di sicurezza non è stata creata.\n\nLa cartella"));
    EXPECT_TRUE(Find<QLabel>(window, "lblRisultato").text().isEmpty());
    // A failed copy must leave no verified moment, because the launcher's reminder counts its days
    // from it.
    EXPECT_FALSE(ReadBackupSettings(program.path()).lastVerified);
}

TEST_F(BackupWindowTest, AnArchiveLinkedFromOutsideTheFolderIsNamedAndNoCopyIsMade) {
    test::TempFolder server;
    // A rename works only within one file system, so both temporary folders have to lie on the
    // same one.
    std::filesystem::rename(program / "Pazienti.pro", server / "Pazienti.pro");
    // The target comes first, then the link. The program folder still shows a Pazienti.pro, but
    // its data now lives elsewhere.
    std::filesystem::create_symlink(server / "Pazienti.pro", program / "Pazienti.pro");
    Click("btnCrea");
    // The message must name the link inside the program folder, which the user can see there, and
    // not the file it leads to.
    const std::string link = PathToUtf8(program / "Pazienti.pro");
    EXPECT_EQ(host.messages,
              (std::vector<test::RecordedMessage>{
                  {MessageKind::Error,
                   QString::fromStdString("Attenzione: la copia di sicurezza non è stata creata.\n\n\"" + link +
                                          "\" è un collegamento a dati fuori dalla cartella del programma: la copia "
                                          "non può contenerli e il ripristino non li sostituisce. Spostare quei dati "
                                          "nella cartella del programma.")}}));
    EXPECT_EQ(List().topLevelItemCount(), 0);
    EXPECT_FALSE(ReadBackupSettings(program.path()).lastVerified);
}

TEST_F(BackupWindowTest, OlderCopiesBeyondTheNumberKeptGoAfterANewOneVerified) {
    // Set before the first copy, so the limit holds for each of the three made below.
    Find<QSpinBox>(window, "spnCopie").setValue(2);
    for (int day = 10; day <= 12; ++day) {
        host.now = QDateTime(QDate(2026, 12, day), QTime(18, 0));
        Click("btnCrea");
    }
    // Copies of the 10th, 11th and 12th with a limit of 2: the third one pushes out that of the
    // 10th. Row 0 is then the 12th and row 1 the 11th.
    EXPECT_EQ(ListBackupCopies(copies.path()).size(), 2u);
    EXPECT_EQ(List().topLevelItemCount(), 2);
    EXPECT_EQ(List().topLevelItem(1)->text(0), "11/12/2026 18:00");
    window.close();
    // Read after the close, when the window has noted its settings.
    EXPECT_EQ(ReadBackupSettings(program.path()).copiesToKeep, 2);
}

// The window lists what the copies were found to be when last read, and reads a copy whole
// again on "Verifica".
TEST_F(BackupWindowTest, OpeningShowsWhatTheCopiesWereFoundToBeAndVerificaReadsOneAgain) {
    Click("btnCrea");
    host.now = QDateTime(QDate(2026, 12, 16), QTime(8, 0));
    Click("btnCrea");
    // Damages a copy without changing its size. In a zip the entry's name comes just before its
    // data, so 2000 bytes past the first match falls inside the PDF's packed content. XOR with a
    // value other than zero always changes the byte. The time is set last, because writing the
    // file would replace it.
    const auto damageInPlace = [](const std::filesystem::path& copy, std::filesystem::file_time_type time) {
        std::string bytes = test::ReadBytes(copy);
        const std::size_t at = bytes.find("Documenti_Allegati/ecg.pdf") + 2000;
        bytes[at] = static_cast<char>(bytes[at] ^ 0x5A);
        test::WriteBytes(copy, bytes);
        std::filesystem::last_write_time(copy, time);
    };
    const std::filesystem::path newer = copies / "Brevano_2026-12-16_08-00.zip";
    const std::filesystem::path older = copies / "Brevano_2026-12-15_09-30.zip";
    // The time is read before the call, so the damaged copy gets its old time back and looks
    // untouched from outside.
    damageInPlace(newer, std::filesystem::last_write_time(newer));
    // Two seconds later than before: the size is the same, but the time no longer matches what was
    // noted, so the copy has to be read again.
    damageInPlace(older, std::filesystem::last_write_time(older) + std::chrono::seconds(2));
    window.close();

    // Collects the third column, the state, of each row from top to bottom. It takes the window as
    // an argument because the fixture's helpers look only at the first one.
    const auto states = [](TfrmBackup& shown) {
        auto& list = Find<QTreeWidget>(shown, "lstCopie");
        QStringList texts;
        for (int row = 0; row < list.topLevelItemCount(); ++row) texts << list.topLevelItem(row)->text(2);
        return texts;
    };
    TfrmBackup reopened(host);
    test::ShowActive(reopened);
    // The newer copy kept its size and time: it is taken as it was found; the older changed.
    EXPECT_EQ(states(reopened), (QStringList{"verificata", "danneggiata"}));

    auto& list = Find<QTreeWidget>(reopened, "lstCopie");
    list.setCurrentItem(list.topLevelItem(0));
    QTest::mouseClick(&Find<QPushButton>(reopened, "btnVerifica"), Qt::LeftButton);
    // Neither the two copies nor the opening that found the older one damaged raised a message;
    // this one comes from the verification alone.
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, MessageKind::Error);
    EXPECT_TRUE(host.messages[0].text.startsWith("Attenzione: la copia non supera la verifica.\n\nLa copia \""))
        << host.messages[0].text.toStdString();
    EXPECT_EQ(states(reopened), (QStringList{"danneggiata", "danneggiata"}));
    reopened.close();

    TfrmBackup again(host);
    test::ShowActive(again);
    // The newer file has not changed since it was first noted as verified, so its row can say
    // damaged here only because the verification's finding was stored.
    EXPECT_EQ(states(again), (QStringList{"danneggiata", "danneggiata"}));
}

// The first opening, with no folder chosen yet, asks for one away from the program's disk.
class FirstBackupTest : public ::testing::Test {
protected:
    // No window in this fixture: each test builds its own, since folders and answers must be
    // queued before the first opening asks for them.
    void SetUp() override { test::FillProgramFolder(program.path()); }

    // Queues one reply for one use of the folder chooser. With nothing queued, the chooser gives
    // back no folder.
    void Choose(const std::filesystem::path& folder) {
        host.chosenFolders.push_back(QString::fromStdString(PathToUtf8(folder)));
    }
    void Show(TfrmBackup& window) {
        test::ShowActive(window);
        QApplication::processEvents();
    }
    // The setting as stored: empty while nothing is chosen, relative for a folder inside the
    // program's, a full path for one elsewhere.
    std::string FolderSetting() { return ReadBackupSettings(program.path()).folder; }

    test::TempFolder program;
    test::ScriptedHost host{program.path()};
};

TEST_F(FirstBackupTest, AFolderOnTheProgramsDiskIsTakenOnlyWhenConfirmedAndTheProgramsBackupStaysAChoice) {
    const std::filesystem::path inside = program / "Backup";
    const QString sameDisk = QString::fromStdString(SameDiskQuestion(PathToUtf8(inside)));
    Choose(inside);
    host.answers = {QMessageBox::No};
    TfrmBackup window(host);
    Show(window);
    // The explanation comes first, then the question about the disk. Its default is No, so
    // pressing Enter without reading does not accept the folder.
    EXPECT_EQ(host.messages,
              (std::vector<test::RecordedMessage>{
                  {MessageKind::Information, QString::fromUtf8(kFirstFolderMessage.data(),
                                                               static_cast<qsizetype>(kFirstFolderMessage.size()))},
                  {MessageKind::Question, sameDisk, QuestionDefault::No}}));
    EXPECT_TRUE(QString::fromUtf8(kFirstFolderMessage.data()).contains("chiavetta USB"));
    EXPECT_EQ(FolderSetting(), "");

    // Confirmed, the program folder's "Backup" is kept as a place inside it.
    Choose(inside);
    QTest::mouseClick(&Find<QPushButton>(window, "btnCartella"), Qt::LeftButton);
    // Only the question is added: the explanation belongs to the opening, not to the button. With
    // no answer queued this time, the host's own reply accepts.
    EXPECT_EQ(host.messages.size(), 3u);
    EXPECT_EQ(host.messages.back(), (test::RecordedMessage{MessageKind::Question, sameDisk, QuestionDefault::No}));
    EXPECT_EQ(FolderSetting(), "Backup");
    EXPECT_EQ(Find<QLineEdit>(window, "txtCartella").text().toStdString(), PathToUtf8(inside));
    QTest::mouseClick(&Find<QPushButton>(window, "btnCrea"), Qt::LeftButton);
    EXPECT_EQ(ListBackupCopies(inside).size(), 1u);
    window.close();

    // Once chosen, nothing is asked again.
    host.messages.clear();
    TfrmBackup again(host);
    Show(again);
    EXPECT_TRUE(host.messages.empty());
    // One use of the chooser at the first opening and one from the button; the second window adds
    // none.
    EXPECT_EQ(host.folderChooserStarts.size(), 2u);
}

TEST_F(FirstBackupTest, NotChoosingAsksAgainAtTheNextOpening) {
    // No folder is queued, so each opening ends without a choice. The count must go from 1 to 2,
    // which shows that declining is not remembered as an answer.
    for (int opening = 1; opening <= 2; ++opening) {
        TfrmBackup window(host);
        Show(window);
        EXPECT_EQ(host.folderChooserStarts.size(), static_cast<std::size_t>(opening));
        window.close();
    }
    EXPECT_EQ(FolderSetting(), "");
}

TEST_F(FirstBackupTest, AFolderOnAnotherDiskIsTakenWithoutAWarning) {
    // A memory file system stands for the USB key, where the machine has one apart.
    const std::filesystem::path shared = "/dev/shm";
    // The test needs a file system mounted apart from the program's. Without /dev/shm, or with
    // both under the same mount point, the question about the disk could rightly appear.
    if (!std::filesystem::is_directory(shared) ||
        QStorageInfo(QString::fromStdString(shared.string())).rootPath() ==
            QStorageInfo(QString::fromStdString(PathToUtf8(program.path()))).rootPath()) {
        GTEST_SKIP() << "no second disk";
    }
    // Borrows the temporary program folder's name, so that runs with different program folders do
    // not share a key.
    const std::filesystem::path key = shared / program.path().filename();
    std::filesystem::create_directory(key);
    Choose(key);
    TfrmBackup window(host);
    Show(window);
    // Just the explanation of the first opening: a second message would be the question about the
    // same disk.
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, MessageKind::Information);
    EXPECT_EQ(FolderSetting(), PathToUtf8(key));
    QTest::mouseClick(&Find<QPushButton>(window, "btnCrea"), Qt::LeftButton);
    EXPECT_EQ(ListBackupCopies(key).size(), 1u);
    window.close();
    // No TempFolder owns this one, so it is removed by hand.
    std::filesystem::remove_all(key);
}

TEST(LauncherBackup, AnOldCopyShowsTheReminderWhichOpensTheBackupWindow) {
    test::TempFolder program;
    test::ScriptedHost host(program.path());
    // Recorded before the launcher is built, so that it finds the old copy when it opens.
    ASSERT_TRUE(RecordVerifiedBackup(program.path(), {2026, 12, 5, 18, 0, 0}));
    TfrmAvvio launcher(host);
    test::ShowActive(launcher);
    auto& reminder = Find<QLabel>(launcher, "lblUltimaCopia");
    EXPECT_TRUE(reminder.isVisible());
    // From the 5th at 18:00 to the 15th at 09:30 fewer than ten full days have passed, so the
    // reminder counts calendar dates: 15 - 5 = 10.
    EXPECT_EQ(reminder.text(), "Ultima copia di sicurezza: 10 giorni fa");

    QTest::mouseClick(&reminder, Qt::LeftButton);
    QTest::mouseClick(&Find<PictureButton>(launcher, "imgBackup"), Qt::LeftButton);
    // The reminder and the picture button each opened the same window, hence the caption twice.
    EXPECT_EQ(host.modalCaptions, (std::vector<QString>{" Copia di sicurezza", " Copia di sicurezza"}));
    EXPECT_EQ(Find<PictureButton>(launcher, "imgBackup").toolTip(),
              "Crea o ripristina una copia di sicurezza degli archivi e dei documenti.");

    // A copy made in the window meanwhile hides the line when the window closes.
    host.inTaskWindow.push_back([&](QDialog&) { ASSERT_TRUE(RecordVerifiedBackup(program.path(), {2026, 12, 15, 9, 0, 0})); });
    // The scripted step runs while the backup window is open, so the launcher must read the
    // recorded moment again once that window closes.
    QTest::mouseClick(&reminder, Qt::LeftButton);
    EXPECT_FALSE(reminder.isVisible());
}

}  // namespace
}  // namespace brevano
