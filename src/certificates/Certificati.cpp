#include "certificates/Certificati.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "certificates/ExpCertificati.h"
#include "certificates/MenuPrescrizioni.h"
#include "certificates/Scadenze.h"
#include "certificates/Selezionate.h"
#include "certificates/StampaCertificato.h"
#include "certificates/TrovaCertificati.h"
#include "certificates/certificate_card_messages.h"
#include "certificates/certificate_card_rules.h"
#include "certificates/certificate_date_checks.h"
#include "core/card_messages.h"
#include "core/card_save_rules.h"
#include "core/practice_settings.h"
#include "core/record_card_actions.h"
#include "patients/TrovaClienti.h"
#include "ui/card_window_steps.h"
#include "ui/formats.h"
#include "ui/help_page.h"
#include "ui/picture_button.h"
#include "ui/qt_text.h"
#include "ui/window_look.h"

namespace brevano {
namespace {

namespace messages = certificate_card_messages;

QString Text(std::string_view text) { return ToQString(text); }

using Handler = void (TfrmCertificati::*)();

}  // namespace

TfrmCertificati::TfrmCertificati(Host& host, QWidget* parent) : QWidget(parent), host_(host) {
    setObjectName(QStringLiteral("frmCertificati"));
    QWidget* container = SetUpMaximizedWindow(this, QStringLiteral(" Brevano - Emissione Certificati"),
                                              QSize(1016, 713), QSize(994, 692));
    SetProgramIcon(this);
    controls_ = BuildCertificateCard(this, container);

    const std::array<std::pair<const char*, Handler>, 16> handlers = {{
        {"cmdNuovo", &TfrmCertificati::cmdNuovoClick},
        {"cmdDuplica", &TfrmCertificati::cmdDuplicaClick},
        {"cmdSalva", &TfrmCertificati::cmdSalvaClick},
        {"cmdEsci", &TfrmCertificati::cmdEsciClick},
        {"cmdPrimo", &TfrmCertificati::cmdPrimoClick},
        {"cmdIndietro", &TfrmCertificati::cmdIndietroClick},
        {"cmdAvanti", &TfrmCertificati::cmdAvantiClick},
        {"cmdUltimo", &TfrmCertificati::cmdUltimoClick},
        {"impPaziente", &TfrmCertificati::impPazienteClick},
        {"cmdTrova", &TfrmCertificati::cmdTrovaClick},
        {"cmdAnteprima", &TfrmCertificati::cmdAnteprimaClick},
        {"cmdStampa", &TfrmCertificati::cmdStampaClick},
        {"cmdDaCompletare", &TfrmCertificati::cmdDaCompletareClick},
        {"cmdScadenze", &TfrmCertificati::cmdScadenzeClick},
        {"cmdEsporta", &TfrmCertificati::cmdEsportaClick},
        {"cmdGuida", &TfrmCertificati::cmdGuidaClick},
    }};
    for (const auto& [name, handler] : handlers) {
        connect(container->findChild<PictureButton*>(QString::fromLatin1(name)), &PictureButton::clicked, this,
                handler);
    }
    FormCreate();
}

void TfrmCertificati::FormCreate() { ApplyProcessFormats(); }

void TfrmCertificati::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

void TfrmCertificati::FormShow() {
    const std::vector<std::string> values = ReadPracticeSettings(host_.ProgramFolder(), kCertificateWindowSettings);
    for (std::size_t i = 0; i < kSettingFields.size(); ++i) Edit(kSettingFields[i])->setText(ToQString(values[i]));
    ClearCertificateCard();
}

void TfrmCertificati::closeEvent(QCloseEvent* event) {
    event->accept();
    FormClose();
}

void TfrmCertificati::FormClose() {
    std::array<std::string, kSettingFields.size()> values;
    for (std::size_t i = 0; i < kSettingFields.size(); ++i) values[i] = ToUtf8(Edit(kSettingFields[i])->text());
    // A settings file that cannot be written stays as it was; the window has no message for it.
    (void)WritePracticeSettings(host_.ProgramFolder(), kCertificateWindowSettings, values);
    emit Closed();
}

QLineEdit* TfrmCertificati::Edit(CertificateField field) const {
    return controls_.fields[static_cast<std::size_t>(field)];
}

QString TfrmCertificati::FieldText(CertificateField field) const { return Edit(field)->text(); }

void TfrmCertificati::ClearCertificateCard() {
    for (const certificate_card::CardField& field : certificate_card::kCardFields) {
        if (Has(field, certificate_card::kPerson)) Edit(field.field)->clear();
    }
    Edit(CertificateField::Data)->setText(ShortDate(host_.Now().date()));
    controls_.chkCompletato->setChecked(false);
    controls_.lblPosizione->clear();
    Edit(CertificateField::Paziente)->setFocus();
}

void TfrmCertificati::ShowCertificateRecord(const TSchedaCertificato& record, int n) {
    for (std::size_t i = 0; i < controls_.fields.size(); ++i) {
        controls_.fields[i]->setText(ToQString(record.Text(static_cast<CertificateField>(i))));
    }
    // Neither "Sì" nor "No": the box keeps the state it had.
    if (const std::optional<bool> completato = record.Flag(CertificateField::Completato)) {
        controls_.chkCompletato->setChecked(*completato);
    }
    controls_.lblPosizione->setText(QString::number(n));
    shownRecord_ = record;
}

TSchedaCertificato TfrmCertificati::CollectCertificateCard() const {
    TSchedaCertificato record;
    for (std::size_t i = 0; i < controls_.fields.size(); ++i) {
        record.SetText(static_cast<CertificateField>(i), ToUtf8(controls_.fields[i]->text()));
    }
    record.SetFlag(CertificateField::Completato, controls_.chkCompletato->isChecked());
    return record;
}

void TfrmCertificati::ImportPerson(const PersonImport& person) {
    Edit(CertificateField::Paziente)->setText(ToQString(person.txtPaziente));
    Edit(CertificateField::DataNasc)->setText(ToQString(person.txtDataNasc));
    Edit(CertificateField::LuogoNasc)->setText(ToQString(person.txtLuogoNasc));
    Edit(CertificateField::Residenza)->setText(ToQString(person.txtResidenza));
}

bool TfrmCertificati::MayPrint(PrintCommand command) {
    if (Position()) return true;
    const std::string_view refusal =
        command == PrintCommand::Preview ? messages::kPreviewRefused : messages::kPrintRefused;
    host_.ShowWarning(this, Text(refusal));
    return false;
}

std::optional<std::int32_t> TfrmCertificati::Position() const { return CardPosition(*controls_.lblPosizione); }

void TfrmCertificati::ShowArchiveError(ArchiveFailure failure) { ShowArchiveFailure(host_, this, failure); }

void TfrmCertificati::cmdNuovoClick() { ClearCertificateCard(); }

void TfrmCertificati::cmdSalvaClick() {
    const TSchedaCertificato card = CollectCertificateCard();
    if (const RequiredCardField<CertificateField>* missing = FirstMissingField(card)) {
        host_.ShowWarning(this, Text(missing->warning));
        Edit(missing->field)->setFocus();
        return;
    }
    for (const DateDoubt& doubt : CertificateDateDoubts(card, TodayOf(host_))) {
        if (!host_.AskYesNo(this, Text(doubt.question))) {
            Edit(doubt.field)->setFocus();
            return;
        }
    }
    SaveCardWindow<CertificateLayout>(host_, this, Position(), shownRecord_, card,
                                      [this](const TSchedaCertificato& record, int n) { ShowCertificateRecord(record, n); });
}

void TfrmCertificati::cmdDuplicaClick() {
    if (!Position()) return host_.ShowWarning(this, Text(card_messages::kDuplicateRefused));
    controls_.chkCompletato->setChecked(false);
    controls_.lblPosizione->clear();
    if (const ArchiveStatus touched = TouchArchive<CertificateLayout>(host_.ProgramFolder()); !touched)
        return ShowArchiveError(touched.failure());
    Edit(CertificateField::Paziente)->setFocus();
    host_.ShowInformation(this, Text(card_messages::kDuplicated));
}

void TfrmCertificati::Navigate(CardMove move) {
    NavigateCardWindow<CertificateLayout>(
        host_, this, *controls_.lblPosizione, move,
        [this](const TSchedaCertificato& record, int n) { ShowCertificateRecord(record, n); });
}

void TfrmCertificati::cmdPrimoClick() { Navigate(CardMove::First); }
void TfrmCertificati::cmdIndietroClick() { Navigate(CardMove::Previous); }
void TfrmCertificati::cmdAvantiClick() { Navigate(CardMove::Next); }
void TfrmCertificati::cmdUltimoClick() { Navigate(CardMove::Last); }

void TfrmCertificati::impPazienteClick() {
    TfrmTrovaClienti search(host_, *this, this);
    search.SetMode(QStringLiteral("certificati"));
    host_.ShowModal(search);
}

// Each task window is made for this one use, shown modally and destroyed on return.
void TfrmCertificati::cmdTrovaClick() {
    TfrmTrovaCertificati search(host_, *this, this);
    search.SetMode(QStringLiteral("certificati"));
    host_.ShowModal(search);
}

void TfrmCertificati::cmdAnteprimaClick() {
    if (!MayPrint(PrintCommand::Preview)) return;
    TfrmMenuPrescrizioni preview(host_, *this, this);
    host_.ShowModal(preview);
}

void TfrmCertificati::cmdStampaClick() {
    if (!MayPrint(PrintCommand::Print)) return;
    TfrmStampaCertificato print(host_, *this, this);
    host_.ShowModal(print);
}

void TfrmCertificati::cmdDaCompletareClick() {
    TfrmSelezionate toComplete(host_, *this, this);
    host_.ShowModal(toComplete);
}

void TfrmCertificati::cmdScadenzeClick() {
    TfrmScadenze renewals(host_, *this, this);
    host_.ShowModal(renewals);
}

void TfrmCertificati::cmdEsportaClick() {
    TfrmExpCertificati window(host_, this);
    host_.ShowModal(window);
}

void TfrmCertificati::cmdGuidaClick() { ShowHelpPage(host_, this, HelpTopic::CertificateIssuing); }

void TfrmCertificati::cmdEsciClick() { close(); }

}  // namespace brevano
