// The windows' saves with every write (buffer flushes included), sync and rename failing in
// turn: the failure is shown, no success message is, and the files hold what they held before.
// The operations run as a person starts them, through the real windows.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "app/CambiaPassword.h"
#include "app/password_store.h"
#include "core/archive_result.h"
#include "core/patient_archive.h"
#include "patients/Clienti.h"
#include "patients/ExpClienti.h"
#include "support/fault_table.h"
#include "support/scripted_host.h"
#include "support/temp_folder.h"
#include "support/widget_driving.h"
#include "ui/qt_text.h"

namespace brevano {
namespace {

using test::ArmFaults;
using test::FaultOutcome;
using test::RecordedMessage;

// Holds matches these with ==, so kind and wording, line breaks included, have to agree with what
// the window shows. After a change of wording in a window, its entry here would simply no longer
// be found, and the operation would report that message as not shown.
const RecordedMessage kArchiveFailure{MessageKind::Error, ToQString(ArchiveAccessMessage)};
const RecordedMessage kInserted{MessageKind::Information, QStringLiteral("La scheda corrente è stata inserita in archivio.")};
const RecordedMessage kUpdated{MessageKind::Information,
                               QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.")};
const RecordedMessage kExportFailed{
    MessageKind::Plain, QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi "
                                       "che il file di Excel non sia già aperto.")};
const RecordedMessage kExported{
    MessageKind::Question,
    QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?")};
const RecordedMessage kChangeFailed{
    MessageKind::Plain, QStringLiteral("Attenzione: si è verificato un errore durante la procedura di modifica della "
                                       "password. Si consiglia di reinstallare il software.")};
const RecordedMessage kChanged{MessageKind::Plain, QStringLiteral("Modifica della password completata con successo.")};

// True if the message was shown at least once, whatever came before or after it. An empty list
// gives false, so an operation that ends in silence reports neither its failure nor its success.
bool Holds(const std::vector<RecordedMessage>& messages, const RecordedMessage& message) {
    return std::find(messages.begin(), messages.end(), message) != messages.end();
}

// Cards differ by name only. The 60-character address is filler that makes each one longer: 400
// cards carry 24,000 characters of address alone.
TSchedaPaziente Card(const std::string& name) {
    TSchedaPaziente card;
    card.SetText(PatientField::Paziente, name);
    card.SetText(PatientField::Recapito, "333 1234567");
    card.SetText(PatientField::CodFisc, "RSSMRA80A01H501U");
    card.SetText(PatientField::IndirizzoRes, std::string(60, 'x'));
    card.SetFlag(PatientField::Ricontatta, false);
    return card;
}

// Enough cards that the export file is flushed several times while it is written.
void StoreCards(const std::filesystem::path& folder, int count) {
    ArchiveResult<PatientArchive> archive = OpenPatientArchive(folder, ArchiveAccess::Write);
    // ASSERT_TRUE leaves only this function, which is why it returns void; the caller goes on
    // after a failure here.
    ASSERT_TRUE(archive.ok());
    for (int i = 0; i < count; ++i) ASSERT_TRUE(AppendPatientRecord(*archive, Card("Paziente " + std::to_string(i))).ok());
    // The close is checked like the appends, since it can report a failure of its own.
    ASSERT_TRUE(ClosePatientArchive(*archive).ok());
}

void Click(QWidget& window, const char* name) {
    QTest::mouseClick(&test::Find<QAbstractButton>(window, name), Qt::LeftButton);
}

void Type(QWidget& window, const char* name, const char* text) {
    auto& field = test::Find<QLineEdit>(window, name);
    field.setFocus();
    test::TypeText(&field, QString::fromUtf8(text));
}

// Saves the card fill has prepared.
FaultOutcome SaveCard(const std::filesystem::path& folder, const ArmFaults& arm,
                      const std::function<void(TfrmClienti&)>& fill, const RecordedMessage& success) {
    // Declared before the window, which is given a reference to it, so the host is destroyed after
    // the window.
    test::ScriptedHost host(folder);
    TfrmClienti window(host);
    test::ShowActive(window);
    fill(window);
    // Arming waits until the window is open and the card filled in, so that of the window's work
    // only what the click on cmdSalva starts runs with the faults armed. The other operations keep
    // the same order.
    arm();
    Click(window, "cmdSalva");
    // The failure comes first, then the success; each is looked up on its own, so a save that
    // showed both messages would report both.
    return {Holds(host.messages, kArchiveFailure), Holds(host.messages, success)};
}

FaultOutcome SaveNewCard(const std::filesystem::path& folder, const ArmFaults& arm) {
    return SaveCard(
        folder, arm,
        [](TfrmClienti& window) {
            Type(window, "txtPaziente", "Neri Paola");
            Type(window, "txtRecapito", "333 7654321");
            Type(window, "txtCodFisc", "NRIPLA80A41H501X");
        },
        kInserted);
}

FaultOutcome SaveStoredCard(const std::filesystem::path& folder, const ArmFaults& arm) {
    // "Neri Paola" is neither of the stored names, "Paziente 0" and "Paziente 1", so a rewrite
    // that went through would differ from the old content. The 2 goes with the two cards the table
    // prepares for this operation.
    return SaveCard(
        folder, arm, [](TfrmClienti& window) { window.ShowPatientRecord(Card("Neri Paola"), 2); }, kUpdated);
}

// Both formats share this path and the same two messages; only the button named by command
// differs.
FaultOutcome ExportPatients(const std::filesystem::path& folder, const ArmFaults& arm, const char* command) {
    test::ScriptedHost host(folder);
    TfrmExpClienti window(host);
    test::ShowActive(window);
    arm();
    Click(window, command);
    return {Holds(host.messages, kExportFailed), Holds(host.messages, kExported)};
}

FaultOutcome ChangePassword(const std::filesystem::path& folder, const ArmFaults& arm) {
    test::ScriptedHost host(folder);
    TfrmCambiaPassword window(host);
    test::ShowActive(window);
    // Has to be the password the table stores beforehand with StorePassword; change the two
    // together.
    Type(window, "txtPasswordOld", "vecchia");
    Type(window, "txtPasswordNew", "nuova");
    Type(window, "txtConferma", "nuova");
    arm();
    Click(window, "cmdOK");
    return {Holds(host.messages, kChangeFailed), Holds(host.messages, kChanged)};
}

TEST(FaultTable, WindowsShowEveryFailingStepWithoutASuccessMessageAndKeepTheOldData) {
    // Each entry holds a label, a step that prepares the folder and the operation to run on it.
    // The preparation writes without the faults, as only the operation is handed arm.
    const test::FaultedOperation operations[] = {
        {"new patient card saved (append)", [](const auto& folder) { StoreCards(folder, 2); }, SaveNewCard},
        {"stored patient card saved (rewrite)", [](const auto& folder) { StoreCards(folder, 2); }, SaveStoredCard},
        {"patient archive exported (.xls)",
         [](const auto& folder) {
             StoreCards(folder, 400);
             // An earlier export gives the failing one something to preserve; its short text
             // cannot be mistaken for a new export of 400 cards.
             test::WriteBytes(folder / "Pazienti.xls", "the export before");
         },
         [](const auto& folder, const ArmFaults& arm) { return ExportPatients(folder, arm, "cmdEsporta"); }},
        {"patient archive exported (.xlsx)",
         [](const auto& folder) {
             StoreCards(folder, 400);
             test::WriteBytes(folder / "Pazienti.xlsx", "the workbook before");
         },
         [](const auto& folder, const ArmFaults& arm) { return ExportPatients(folder, arm, "cmdEsportaXlsx"); }},
        {"access password changed", [](const auto& folder) { ASSERT_TRUE(StorePassword(folder, "vecchia")); },
         ChangePassword},
    };
    // The loop asserts nothing itself: FaultTableRow is given the whole operation, and the text it
    // returns is only printed.
    for (const auto& operation : operations) std::cout << test::FaultTableRow(operation) << "\n";
}

}  // namespace
}  // namespace brevano
