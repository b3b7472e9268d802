/*
 * Drives the program's windows from start to login, launcher and applications, with a scripted
 * host in place of the real surroundings. The host works on a temporary folder and records
 * messages, terminations, lock tests, modal windows and opened addresses, which the tests compare
 * with what they expect. Tests on the fixture begin with a password stored and the start already
 * made. The others prepare the folder or the host themselves, because what they check happens
 * during Start().
 */
#include "app/application_windows.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <filesystem>

#include "app/Avvio.h"
#include "app/CambiaPassword.h"
#include "app/Crypt.h"
#include "app/Password.h"
#include "backup/restore_journal.h"
#include "backup/restore_staging.h"
#include "certificates/Certificati.h"
#include "certificates/certificate_list_fixture.h"
#include "certificates/renewal_fixture.h"
#include "patients/Clienti.h"
#include "support/scripted_host.h"
#include "support/temp_folder.h"
#include "support/widget_driving.h"
#include "ui/picture_button.h"

namespace brevano {
namespace {

using test::Find;

// Each test gets its own folder, host and windows, already started but not logged in. A test that
// needs something in place before the start cannot use this fixture.
class ApplicationWindowsTest : public testing::Test {
protected:
    ApplicationWindowsTest() : host(folder.path()) {
        // Stored in upper case while LogIn types it in lower case, so the tests that log in also
        // count on case making no difference.
        test::WriteBytes(folder / "unins000.dll", "[Accesso]\r\nValore=" + EncodePassword(u"BREVANO") + "\r\n");
        windows = std::make_unique<ApplicationWindows>(host);
        windows->Start();
    }
    // Ends with Return in the field, as a user would, and can be called again once the launcher
    // has been closed.
    void LogIn() {
        auto& field = Find<QLineEdit>(windows->Password(), "txtPassword");
        test::TypeText(&field, QStringLiteral("brevano"));
        QTest::keyClick(&field, Qt::Key_Return);
    }
    // Goes through all the windows, so comparing the result with a single caption also proves that
    // the others are hidden.
    std::vector<QString> VisibleCaptions() const {
        std::vector<QString> visible;
        for (QWidget* window : windows->InCreationOrder()) {
            if (window->isVisible()) visible.push_back(window->windowTitle());
        }
        return visible;
    }

    // The order of these members matters: the host is built on the folder and the windows on the
    // host, and destruction runs the other way, so the windows go while their host still exists.
    test::TempFolder folder;
    test::ScriptedHost host;
    std::unique_ptr<ApplicationWindows> windows;
};

TEST_F(ApplicationWindowsTest, CreatesTheWindowsInOrderWithOnlyThePasswordVisible) {
    const std::vector<QString> expected = {
        " Brevano - Autenticazione",
        " Brevano",
        " Cambia password",
        " Guida all'utilizzo del software",
        " Informazioni su Brevano",
        " Brevano - Software per studi medici di Brevano",
        " Brevano - Archivio Pazienti",
        " Allega file",
        " Gestione cartella abbinata alla scheda corrente",
        " Controllo codice fiscale",
        " Controllo partita IVA",
        " Esporta archivio pazienti in Excel",
        " Riepilogo pazienti da ricontattare",
        " Trova pazienti in archivio",
        " Esporta e stampa Modulo Privacy",
        " Anteprima di stampa",
        " Brevano - Emissione Certificati",
        " Elenco certificati medici da completare",
        " Trova certificati medici in archivio",
        " Esporta archivio certificati medici in Excel",
        " Stampa certificato medico",
    };
    // Hidden windows are in this list too. Comparing it whole checks the order and the number of
    // the windows along with their captions, whose leading space counts.
    std::vector<QString> captions;
    for (QWidget* window : windows->InCreationOrder()) captions.push_back(window->windowTitle());
    EXPECT_EQ(captions, expected);
    EXPECT_EQ(VisibleCaptions(), std::vector<QString>{" Brevano - Autenticazione"});
}

TEST(ProgramStart, RemovesTheTemporaryFilesACrashLeftInTheProgramAndAttachmentFolders) {
    test::TempFolder folder;
    test::ScriptedHost host(folder.path());
    std::filesystem::create_directory(folder / "Documenti_Allegati");
    // All four files are made a day old, the temporary ones and the ordinary ones alike, so age
    // alone cannot explain which are removed: the two temporary names must go, the settings and
    // the attachment must stay.
    const auto yesterday = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
    for (const char* name : {"~brevano-311-0.tmp", "Documenti_Allegati/~brevano-311-1.tmp", "Talmiro.ini",
                             "Documenti_Allegati/referto.pdf"}) {
        test::WriteBytes(folder / name, "x");
        std::filesystem::last_write_time(folder / name, yesterday);
    }

    ApplicationWindows windows(host);
    windows.Start();

    EXPECT_FALSE(std::filesystem::exists(folder / "~brevano-311-0.tmp"));
    EXPECT_FALSE(std::filesystem::exists(folder / "Documenti_Allegati" / "~brevano-311-1.tmp"));
    EXPECT_TRUE(std::filesystem::exists(folder / "Talmiro.ini"));
    EXPECT_TRUE(std::filesystem::exists(folder / "Documenti_Allegati" / "referto.pdf"));
}

// A restore killed while it moved the data: the start completes it before the password
// window, says so once, and removes what the restore left.
TEST(ProgramStart, CompletesARestoreACrashInterruptedAndSaysSoOnce) {
    test::TempFolder folder;
    // The folder is laid out as if the restore had stopped between its two files. Pazienti.pro has
    // been moved aside and its replacement still waits in staging; Talmiro.ini has not been
    // touched. The start therefore has to bring in the first, and both set aside and replace the
    // second.
    const RestorePlan plan{"Ripristino_2026-12-15_09-30-05.tmp-7-0-0", "Ripristino_2026-12-15_09-30-05",
                           {"Pazienti.pro", "Talmiro.ini"}, {"Pazienti.pro", "Talmiro.ini"}};
    std::filesystem::create_directories(folder.path() / plan.staging);
    std::filesystem::create_directories(folder.path() / plan.kept);
    test::WriteBytes(folder.path() / plan.kept / "Pazienti.pro", "old");  // moved aside before the kill
    test::WriteBytes(folder / "Talmiro.ini", "old settings");
    test::WriteBytes(folder.path() / plan.staging / "Pazienti.pro", "restored");
    test::WriteBytes(folder.path() / plan.staging / "Talmiro.ini", "restored settings");
    test::WriteBytes(RestoreJournalPath(folder.path()), SerializeRestorePlan(plan));
    // Made without a claim, unlike the next one: this folder must survive the start, the claimed
    // one must not.
    std::filesystem::create_directories(folder / "Ripristino_2026-12-14_08-00-00.tmp-5-0-0");
    // The value Make returns is not kept, so no claim object is alive any more when the program
    // starts.
    ASSERT_TRUE(StagingClaim::Make(folder / "Ripristino_2026-12-14_08-00-00.tmp-6-0-0"));  // a killed restore's

    // Both rounds use the same folder, each with a new host and new windows. The first must give
    // the message and the second none, which shows that the finished restore is not taken up
    // again.
    for (int start = 0; start < 2; ++start) {
        test::ScriptedHost host(folder.path());
        ApplicationWindows windows(host);
        windows.Start();
        const std::vector<test::RecordedMessage> once = {
            {MessageKind::Information, QStringLiteral("Un ripristino interrotto è stato completato.")}};
        EXPECT_EQ(host.messages, start == 0 ? once : std::vector<test::RecordedMessage>{});
    }
    EXPECT_EQ(test::ReadBytes(folder / "Pazienti.pro"), "restored");
    EXPECT_EQ(test::ReadBytes(folder / "Talmiro.ini"), "restored settings");
    // The settings that were replaced end up in the kept folder, which outlives the staging
    // folder.
    EXPECT_EQ(test::ReadBytes(folder.path() / plan.kept / "Talmiro.ini"), "old settings");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / plan.staging));
    EXPECT_FALSE(std::filesystem::exists(folder / "Ripristino_2026-12-14_08-00-00.tmp-6-0-0"));
    EXPECT_TRUE(std::filesystem::exists(folder / "Ripristino_2026-12-14_08-00-00.tmp-5-0-0"))
        << "no marker and new: perhaps a restore just beginning on another station";
}

// A folder the program cannot write in (here one that is not there) is said at once, with its
// path, and the program ends before the password window or the lock test.
TEST(ApplicationStart, AFolderThatTakesNoFilesIsSaidAtOnceAndEndsTheProgram) {
    test::TempFolder folder;
    // Never created, so writing into it fails without any change of permissions, which would work
    // differently from one system to another.
    const std::filesystem::path programFolder = folder / "Brevano sola lettura";
    test::ScriptedHost host(programFolder);
    ApplicationWindows windows(host);
    windows.Start();

    // Stops the test here if the count is wrong, since the lines below read the first message.
    ASSERT_EQ(host.messages.size(), 1U);
    EXPECT_EQ(host.messages[0].kind, MessageKind::Error);
    // Only the opening and the path on its own line are compared; whatever text follows them is
    // left free.
    EXPECT_TRUE(host.messages[0].text.startsWith(
        QStringLiteral("Attenzione: il programma non può scrivere nella sua cartella:\r\n") +
        QString::fromStdU16String(programFolder.u16string()) + QStringLiteral("\r\n")))
        << host.messages[0].text.toStdString();
    // The host counts the request to end instead of ending the process, so the windows can still
    // be examined afterwards.
    EXPECT_EQ(host.terminations, 1);
    EXPECT_EQ(host.lockSelfTests, 0);
    EXPECT_FALSE(windows.Password().isVisible());
}

TEST_F(ApplicationWindowsTest, WhereLocksHoldTheStartSaysNothing) {
    // The fixture's constructor has already made the start, so the one lock test is on record
    // before anything is done here. The second check, after login, shows that logging in does not
    // repeat it.
    EXPECT_EQ(host.lockSelfTests, 1);
    EXPECT_TRUE(host.messages.empty());
    LogIn();
    EXPECT_EQ(host.lockSelfTests, 1) << "once per start";
}

TEST(ApplicationStart, WhereLocksDoNotHoldWarnsOnceBeforeThePasswordWindow) {
    test::TempFolder folder;
    test::ScriptedHost host(folder.path());
    ApplicationWindows windows(host);
    // Begins as true so that the test also fails if the lock test is never run: only the callback
    // can turn it to false.
    bool passwordShownBeforeTheTest = true;
    // Set after the windows exist, because the callback looks at them, and before Start(), which
    // runs the lock test.
    host.locksHold = [&] {
        passwordShownBeforeTheTest = windows.Password().isVisible();
        return false;
    };
    windows.Start();
    EXPECT_FALSE(passwordShownBeforeTheTest);
    EXPECT_EQ(host.lockSelfTests, 1);
    // The whole list is compared, so a second warning or any other message would fail the test.
    EXPECT_EQ(host.messages,
              (std::vector<test::RecordedMessage>{
                  {MessageKind::Warning,
                   QStringLiteral("Attenzione: nella cartella del programma il sistema non riesce a riservare gli "
                                  "archivi a una postazione alla volta.\r\n\r\nLa cartella non deve essere "
                                  "condivisa tra più postazioni: i salvataggi fatti insieme da postazioni diverse "
                                  "andrebbero persi.")}}));
    // Unlike a folder that cannot be written in, this is only a warning and the program goes on.
    EXPECT_TRUE(windows.Password().isVisible());
}

TEST_F(ApplicationWindowsTest, LoginShowsTheLauncherAndHidesThePassword) {
    LogIn();
    EXPECT_EQ(VisibleCaptions(), std::vector<QString>{" Brevano"});
}

TEST_F(ApplicationWindowsTest, ApplicationsOpenOneAtATimeAndReturnToTheLauncher) {
    LogIn();
    // Opens one application by its btn control and, further down, the other by its img control.
    // After each step exactly one window may be visible, so the launcher has to hide when an
    // application opens and come back when it closes.
    QTest::mouseClick(&Find<PictureButton>(windows->Launcher(), "btnApp01"), Qt::LeftButton);
    EXPECT_EQ(VisibleCaptions(), std::vector<QString>{" Brevano - Archivio Pazienti"});
    windows->PatientCard().close();
    EXPECT_EQ(VisibleCaptions(), std::vector<QString>{" Brevano"});
    QTest::mouseClick(&Find<PictureButton>(windows->Launcher(), "imgApp02"), Qt::LeftButton);
    EXPECT_EQ(VisibleCaptions(), std::vector<QString>{" Brevano - Emissione Certificati"});
    windows->CertificateWindow().close();
    EXPECT_EQ(VisibleCaptions(), std::vector<QString>{" Brevano"});
    // Closing an application's window leads back to the launcher and must not count as leaving the
    // program.
    EXPECT_EQ(host.terminations, 0);
}

TEST_F(ApplicationWindowsTest, ClosingTheLauncherEndsTheProgram) {
    LogIn();
    windows->Launcher().close();
    EXPECT_EQ(host.terminations, 1);
    // The host has only counted the first ending, so the same windows can log in again and try the
    // other way out. The count is cumulative, hence 2 below.
    LogIn();
    QTest::mouseClick(&Find<PictureButton>(windows->Launcher(), "imgEsci"), Qt::LeftButton);
    EXPECT_EQ(host.terminations, 2);
}

TEST_F(ApplicationWindowsTest, ChangePasswordComesBackToAnEmptyPasswordField) {
    auto& field = Find<QLineEdit>(windows->Password(), "txtPassword");
    // Typed but not confirmed: this text must be gone when the window comes back.
    test::TypeText(&field, QStringLiteral("abc"));
    QTest::mouseClick(&Find<QPushButton>(windows->Password(), "btnCambiaPassword"), Qt::LeftButton);
    EXPECT_EQ(VisibleCaptions(), std::vector<QString>{" Cambia password"});
    windows->ChangePassword().close();
    EXPECT_EQ(VisibleCaptions(), std::vector<QString>{" Brevano - Autenticazione"});
    EXPECT_EQ(field.text(), "");
}

TEST_F(ApplicationWindowsTest, TheLauncherCountsAtLoginTheCertificatesToRenewAndItsLineOpensThem) {
    using test::IssuedFor;
    // Follows the launcher's line through a whole round: counted at login, opened from the line,
    // then counted again each time the certificate window closes.
    auto& line = Find<QLabel>(windows->Launcher(), "lblScadenze");
    // Stored after the start: the count is made at login.
    test::StoreRecords(folder.path(),
                       {
                           test::Issued("Rossi Mario", "01/02/1980", IssuedFor(5)),
                           test::Issued("Verdi Luca", "04/04/2004", IssuedFor(30)),
                           test::Issued("Neri Paola", "06/06/2006", IssuedFor(-3)),  // expired: not among those coming
                           test::Issued("Gialli Ugo", "07/07/2007", IssuedFor(31)),
                       });
    EXPECT_FALSE(line.isVisible());
    LogIn();
    EXPECT_TRUE(line.isVisible());
    EXPECT_EQ(line.text(), "2 certificati in scadenza nei prossimi 30 giorni");

    QStringList listed;
    // Queued before the click, because the host runs it while the task window is open. The names
    // are copied out there and compared once the window has gone.
    host.inTaskWindow.push_back([&](QDialog& renewals) {
        listed = test::ListedNames(renewals);
        test::DoubleClickRow(renewals, 1);
    });
    QTest::mouseClick(&line, Qt::LeftButton);
    // Retries while events are processed, as the window need not have opened by the time the click
    // returns. The checks below rely on this wait.
    QTRY_COMPARE(host.modalCaptions, std::vector<QString>{QStringLiteral(" Certificati in scadenza")});
    // The list is wider than the count: it also holds the expired certificate. Neri comes first in
    // it, so row 1, counted from 0, is Rossi Mario.
    EXPECT_EQ(listed, (QStringList{"Neri Paola", "Rossi Mario", "Verdi Luca"}));
    EXPECT_EQ(VisibleCaptions(), std::vector<QString>{" Brevano - Emissione Certificati"});
    EXPECT_EQ(Find<QLineEdit>(windows->CertificateWindow(), "txtPaziente").text(), "Rossi Mario");
    // Rossi Mario was stored first, so the card shows position 1 although he is second in the list
    // of renewals.
    EXPECT_EQ(Find<QLabel>(windows->CertificateWindow(), "lblPosizione").text(), "1");

    // Renewed meanwhile: back at the launcher the count follows.
    test::StoreRecords(folder.path(), {test::Issued("Rossi Mario", "01/02/1980", FormatShortDate(test::kToday))});
    windows->CertificateWindow().close();
    EXPECT_EQ(line.text(), "1 certificato in scadenza nei prossimi 30 giorni");
    // With 300 days left Verdi Luca is no longer due either. The certificate window is opened and
    // closed only to make the launcher count again.
    test::StoreRecords(folder.path(), {test::Issued("Verdi Luca", "04/04/2004", IssuedFor(300))});
    QTest::mouseClick(&Find<PictureButton>(windows->Launcher(), "imgApp02"), Qt::LeftButton);
    windows->CertificateWindow().close();
    EXPECT_FALSE(line.isVisible()) << "nothing to renew, no line";
}

// A certificate dated after today renews no one: the renewal due before it is counted.
TEST_F(ApplicationWindowsTest, TheLaunchersCountPassesOverACertificateDatedAfterToday) {
    // The same name and date of birth make the two records one person's. If the one dated 2062
    // were taken as the latest renewal, nothing would be due and the count would be 0 instead of
    // 1.
    test::StoreRecords(folder.path(), {
                                          test::Issued("Bianchi Nicolò", "03/03/1990", "28/12/2025"),
                                          test::Issued("Bianchi Nicolò", "03/03/1990", "28/12/2062"),
                                      });
    LogIn();
    EXPECT_EQ(Find<QLabel>(windows->Launcher(), "lblScadenze").text(),
              "1 certificato in scadenza nei prossimi 30 giorni");
}

TEST_F(ApplicationWindowsTest, LauncherOpensInformationSplashSiteAndGuide) {
    LogIn();
    // The information window is opened twice, first and last, to show that it can be opened again
    // after the others. The host records the captions in the order of the clicks.
    for (const char* name : {"imgInfo", "imgCopyright", "imgGuida", "imgInfo"}) {
        QTest::mouseClick(&Find<PictureButton>(windows->Launcher(), name), Qt::LeftButton);
    }
    EXPECT_EQ(host.modalCaptions,
              (std::vector<QString>{" Informazioni su Brevano", " Brevano - Software per studi medici di Brevano",
                                    " Guida all'utilizzo del software", " Informazioni su Brevano"}));
    QTest::mouseClick(&Find<PictureButton>(windows->Launcher(), "imgSito"), Qt::LeftButton);
    // The site is not a window of the program: its address goes to the host, which records it here
    // without opening a browser.
    EXPECT_EQ(host.opened, std::vector<QString>{"https://www.brevano.it"});
}

}  // namespace
}  // namespace brevano
