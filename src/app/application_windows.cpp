/*
 * Creates the program's windows, owns them and links them by signals, so that the windows need not
 * know each other. The constructor creates them all and then calls Wire; Start afterwards prepares
 * the program folder and shows the password window. From there a signal leads to the launcher,
 * which opens the patient or the certificate window, and their Closed signals bring the launcher
 * back. The preparations in Start run in a fixed order, and the first of them can end the program.
 */
#include "app/application_windows.h"

#include "app/Avvio.h"
#include "app/CambiaPassword.h"
#include "app/Guida.h"
#include "app/Info.h"
#include "app/Password.h"
#include "app/Splash.h"
#include "certificates/Certificati.h"
#include "certificates/ExpCertificati.h"
#include "certificates/MenuPrescrizioni.h"
#include "certificates/Selezionate.h"
#include "certificates/StampaCertificato.h"
#include "certificates/TrovaCertificati.h"
#include "checks/CodFisc.h"
#include "backup/restore_journal.h"
#include "backup/restore_staging.h"
#include "checks/PartitaIVA.h"
#include "core/file_replacer.h"
#include "patients/AllegaCartella.h"
#include "patients/Cartella.h"
#include "patients/Clienti.h"
#include "patients/ExpClienti.h"
#include "patients/Privacy.h"
#include "patients/Ricontatta.h"
#include "patients/TrovaClienti.h"

#include <QDir>

namespace brevano {
namespace {

// Only a warning: Start goes on to the password window after showing it.
const QString kLocksDoNotHold = QStringLiteral(
    "Attenzione: nella cartella del programma il sistema non riesce a riservare gli archivi a una postazione "
    "alla volta.\r\n\r\nLa cartella non deve essere condivisa tra più postazioni: i salvataggi fatti insieme "
    "da postazioni diverse andrebbero persi.");

// %1 takes the path of the program folder. Start terminates right after this message, as its last
// sentence announces.
const QString kFolderReadOnly = QStringLiteral(
    "Attenzione: il programma non può scrivere nella sua cartella:\r\n%1\r\n\r\nGli archivi, le impostazioni e i "
    "documenti non potrebbero essere salvati. Copiare la cartella del programma in una cartella in cui si possa "
    "scrivere (per esempio C:\\Brevano) e avviarlo da lì, oppure chiedere l'accesso in scrittura a chi gestisce "
    "il computer o la rete.\r\n\r\nIl programma verrà chiuso.");

const QString kRestoreCompleted = QStringLiteral("Un ripristino interrotto è stato completato.");
const QString kRestoreNotCompleted = QStringLiteral(
    "Attenzione: un ripristino interrotto non è stato completato.\r\n\r\nChiudere il programma nelle altre "
    "postazioni e riavviarlo.");

}  // namespace

template <typename Window>
Window* ApplicationWindows::Create(Host& host) {
    // No parent is passed; windows_ holds the window for the destructor to delete.
    auto* window = new Window(host);
    windows_.push_back(window);
    return window;
}

ApplicationWindows::ApplicationWindows(Host& host) : host_(host) {
    // Must stay first, since InCreationOrder promises the main window at the front.
    password_ = Create<TfrmPassword>(host);
    launcher_ = Create<TfrmAvvio>(host);
    changePassword_ = Create<TfrmCambiaPassword>(host);
    // Windows whose pointer is not kept here are reachable only through windows_.
    Create<TfrmGuida>(host);
    Create<TfrmInfo>(host);
    Create<TfrmSplash>(host);
    patientCard_ = Create<TfrmClienti>(host);
    Create<TfrmAllegaCartella>(host);
    Create<TfrmCartella>(host);
    Create<TfrmCodFisc>(host);
    Create<TfrmPartitaIva>(host);
    Create<TfrmExpClienti>(host);
    Create<TfrmRicontatta>(host);
    Create<TfrmTrovaClienti>(host);
    Create<TfrmPrivacy>(host);
    Create<TfrmMenuPrescrizioni>(host);
    certificateWindow_ = Create<TfrmCertificati>(host);
    Create<TfrmSelezionate>(host);
    Create<TfrmTrovaCertificati>(host);
    Create<TfrmExpCertificati>(host);
    Create<TfrmStampaCertificato>(host);
    // Comes last because the connections need the windows to exist already.
    Wire();
}

ApplicationWindows::~ApplicationWindows() {
    // Goes backwards so that the main window is deleted last. Widgets need a living QApplication,
    // so this object has to be destroyed before it.
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) delete *it;
}

void ApplicationWindows::Wire() {
    // The second window named in each connection is its context: Qt drops the connection when that
    // window is destroyed, so the lambda cannot run afterwards.
    QObject::connect(password_, &TfrmPassword::Authenticated, launcher_, [this] { launcher_->showMaximized(); });
    QObject::connect(password_, &TfrmPassword::ChangePasswordRequested, changePassword_,
                     [this] { changePassword_->show(); });
    QObject::connect(changePassword_, &TfrmCambiaPassword::Closed, password_, [this] {
        password_->show();
        // After show(), so that the focus is set in a visible window. It also removes the old
        // entry, which show() alone would leave in the field.
        password_->ResetEntry();
    });
    QObject::connect(launcher_, &TfrmAvvio::PatientArchiveRequested, patientCard_,
                     [this] { patientCard_->showMaximized(); });
    QObject::connect(launcher_, &TfrmAvvio::CertificateIssuingRequested, certificateWindow_,
                     [this] { certificateWindow_->showMaximized(); });
    // The register opens once the certificate window is up and the launcher gone.
    QObject::connect(launcher_, &TfrmAvvio::RenewalRegisterRequested, certificateWindow_, [this] {
        certificateWindow_->showMaximized();
        // Queued, so the call waits for the event loop and the launcher's code that emitted the
        // signal can finish first.
        QMetaObject::invokeMethod(certificateWindow_, &TfrmCertificati::ShowRenewals, Qt::QueuedConnection);
    });
    QObject::connect(patientCard_, &TfrmClienti::Closed, launcher_, [this] { launcher_->showMaximized(); });
    QObject::connect(certificateWindow_, &TfrmCertificati::Closed, launcher_, [this] { launcher_->showMaximized(); });
}

void ApplicationWindows::Start() {
    // Found now, not at the first save: a card typed in would be refused there.
    if (!FolderTakesNewFiles(host_.ProgramFolder())) {
        // There is no window on screen yet, hence the null owner. The path travels as UTF-16,
        // which keeps accented folder names intact.
        host_.ShowError(nullptr, kFolderReadOnly.arg(QDir::toNativeSeparators(
                                     QString::fromStdU16String(host_.ProgramFolder().u16string()))));
        host_.Terminate();
        // Nothing below may run in this case: the steps that follow work on files in the same
        // folder.
        return;
    }
    // Every file the program produces lies in one of these two folders.
    for (const char* folder : {"", "Documenti_Allegati"}) RemoveStaleTemporaries(host_.ProgramFolder() / folder);
    // A restore that a crash stopped midway is completed before anything reads the data.
    switch (FinishInterruptedRestore(host_.ProgramFolder())) {
        case InterruptedRestore::Completed: host_.ShowInformation(nullptr, kRestoreCompleted); break;
        case InterruptedRestore::Failed: host_.ShowWarning(nullptr, kRestoreNotCompleted); break;
        // Both cases pass without a message. Failed does not stop the start either; it only warns.
        case InterruptedRestore::None:
        case InterruptedRestore::Running: break;
    }
    RemoveAbandonedStaging(host_.ProgramFolder());
    if (!host_.LocksHoldInProgramFolder()) host_.ShowWarning(nullptr, kLocksDoNotHold);
    // Shown last, so the user cannot enter the program before the folder has been dealt with.
    password_->show();
}

}  // namespace brevano
