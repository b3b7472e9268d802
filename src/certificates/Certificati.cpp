/*
 * Runs the window on which one certificate at a time is typed, shown, saved, copied and printed.
 * The text of lblPosizione ties the card to the archive: a number means that record, none a new
 * card, and saving and printing go by it. The commands that replace or close the card go through
 * MayLeaveCard first, which relies on edits_ to know whether typed text would be lost. Navigation,
 * lists and saving all show a record through ShowCertificateRecord, which resets shownRecord_, the
 * edits and the renewal mark together.
 */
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
#include "certificates/certificate_copies.h"
#include "certificates/certificate_card_rules.h"
#include "certificates/certificate_date_checks.h"
#include "certificates/renewal_settings.h"
#include "core/card_messages.h"
#include "core/card_save_rules.h"
#include "core/practice_settings.h"
#include "core/record_card_actions.h"
#include "patients/TrovaClienti.h"
#include "ui/card_edits.h"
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

// The card as the lists reach it: a chosen record replaces the card once it may be left.
class ListChoice final : public CertificateCardTarget {
public:
    // Stands between the lists and the window. The window is a CertificateCardTarget too, but
    // handing it over directly would replace the card without going through MayLeaveCard.
    explicit ListChoice(LeavingForList<CertificateLayout> leaving) : leaving_(std::move(leaving)) {}
    void ShowCertificateRecord(const TSchedaCertificato& record, int n) override { leaving_.Hand(record, n); }

private:
    LeavingForList<CertificateLayout> leaving_;
};

}  // namespace

TfrmCertificati::TfrmCertificati(Host& host, QWidget* parent)
    : QWidget(parent), host_(host), edits_(new CardEdits(this)) {
    setObjectName(QStringLiteral("frmCertificati"));
    QWidget* container = SetUpMaximizedWindow(this, QStringLiteral(" Brevano - Emissione Certificati"),
                                              QSize(1016, 713), QSize(994, 692));
    SetProgramIcon(this);
    controls_ = BuildCertificateCard(this, container);
    for (QLineEdit* field : controls_.fields) edits_->Watch(*field);
    edits_->Watch(*controls_.chkCompletato);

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
    // The buttons are found by object name, so the card must be built first and each name here
    // must match one in it; a mismatch gives a null pointer, and connect then only logs a warning.
    for (const auto& [name, handler] : handlers) {
        connect(container->findChild<PictureButton*>(QString::fromLatin1(name)), &PictureButton::clicked, this,
                handler);
    }
    FormCreate();
}

void TfrmCertificati::FormCreate() { ApplyProcessFormats(); }

void TfrmCertificati::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous events come from the window system, as when a minimized window is restored;
    // without this test they would empty a card in progress.
    if (!event->spontaneous()) FormShow();
}

void TfrmCertificati::FormShow() {
    const std::vector<std::string> values = ReadPracticeSettings(host_.ProgramFolder(), kCertificateWindowSettings);
    // The values are matched by position, so kCertificateWindowSettings and kSettingFields must
    // list the same things in the same order; FormClose relies on it too.
    for (std::size_t i = 0; i < kSettingFields.size(); ++i) Edit(kSettingFields[i])->setText(ToQString(values[i]));
    ClearCertificateCard();
}

void TfrmCertificati::closeEvent(QCloseEvent* event) {
    if (MayLeaveCard() == CardLeave::Stay) return event->ignore();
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
    // The enumerator's value is the index, so CertificateField and controls_.fields must keep the
    // same order; the loops that fill and collect the card cast the index back to the enum.
    return controls_.fields[static_cast<std::size_t>(field)];
}

QString TfrmCertificati::FieldText(CertificateField field) const { return Edit(field)->text(); }

void TfrmCertificati::ClearCertificateCard() {
    for (const certificate_card::CardField& field : certificate_card::kCardFields) {
        // Only fields marked kPerson are emptied. A new field about the person needs that mark, or
        // its text would carry over to the next patient's card.
        if (Has(field, certificate_card::kPerson)) Edit(field.field)->clear();
    }
    Edit(CertificateField::Data)->setText(ShortDate(host_.Now().date()));
    controls_.chkCompletato->setChecked(false);
    controls_.lblPosizione->clear();
    edits_->Clear();
    toRenew_ = false;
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
    edits_->Clear();
    toRenew_ = false;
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
    // These texts are set by the program, not typed, so the edit is marked by hand; otherwise the
    // imported person could be lost without a question.
    edits_->Mark();
}

bool TfrmCertificati::MayPrint(PrintCommand command) {
    if (Position()) return true;
    const std::string_view refusal =
        command == PrintCommand::Preview ? messages::kPreviewRefused : messages::kPrintRefused;
    host_.ShowWarning(this, Text(refusal));
    return false;
}

// Read from the label each time, with no second copy kept: clearing or setting lblPosizione is
// what turns the card into a new one or ties it to a record.
std::optional<std::int32_t> TfrmCertificati::Position() const { return CardPosition(*controls_.lblPosizione); }

void TfrmCertificati::ShowArchiveError(ArchiveFailure failure) { ShowArchiveFailure(host_, this, failure); }

CardLeave TfrmCertificati::MayLeaveCard() {
    return AskBeforeLeaving(host_, this, *edits_, [this] { return SaveCard(); });
}

void TfrmCertificati::cmdNuovoClick() {
    if (MayLeaveCard() == CardLeave::Stay) return;
    ClearCertificateCard();
}

void TfrmCertificati::cmdSalvaClick() { (void)SaveCard(); }

// Goes through required fields, doubtful dates and a search of the archive before storing. All
// steps work on the one copy collected at the start, and a refusal returns false before the
// storing begins, so a save made while leaving the card can report that the card was not kept.
bool TfrmCertificati::SaveCard() {
    const TSchedaCertificato card = CollectCertificateCard();
    if (const RequiredCardField<CertificateField>* missing = FirstMissingField(card)) {
        host_.ShowWarning(this, Text(missing->warning));
        Edit(missing->field)->setFocus();
        return false;
    }
    if (!ConfirmDoubts(host_, this, CertificateDateDoubts(card, TodayOf(host_)),
                       [this](CertificateField field) { Edit(field)->setFocus(); }))
        return false;
    const ArchiveResult<bool> sameIssue = HoldsSameIssue(host_.ProgramFolder(), card, Position());
    // Two answers in one: the result tests false when the archive could not be searched, and only
    // its value says whether the same issue exists. A failure must not pass for "no such issue".
    if (!sameIssue) {
        ShowArchiveError(sameIssue.failure());
        return false;
    }
    if (*sameIssue && !host_.AskYesNo(this, Text(messages::kSameIssue), QuestionDefault::No)) {
        Edit(CertificateField::Data)->setFocus();
        return false;
    }
    // The callback shows the card from the record and number it is given, so that position,
    // shownRecord_ and edits agree again after the save.
    return SaveCardWindow<CertificateLayout>(
        host_, this, Position(), shownRecord_, card,
        [this](const TSchedaCertificato& record, int n) { ShowCertificateRecord(record, n); });
}

// The typed texts go on to the new card; Yes first keeps them in the record they were typed on.
// A copy of a certificate shown from the renewal register, or of one that has ended or ends
// within the register's days, is its renewal.
void TfrmCertificati::cmdDuplicaClick() {
    if (!Position()) return host_.ShowWarning(this, Text(card_messages::kDuplicateRefused));
    // Kept before MayLeaveCard: a save made there may call ShowCertificateRecord, which sets
    // toRenew_ to false.
    const bool fromRegister = toRenew_;
    if (MayLeaveCard() == CardLeave::Stay) return;
    // Tested before PrepareRenewal overwrites the date with today's. A card from the register is a
    // renewal already, so the settings are read only for other cards.
    const bool renewal = fromRegister || IsDueForRenewal(ToUtf8(Edit(CertificateField::Data)->text()),
                                                         TodayOf(host_),
                                                         ReadRenewalWindow(host_.ProgramFolder()).comingDays);
    toRenew_ = false;
    controls_.chkCompletato->setChecked(false);
    // From here the card is a new one that keeps its texts: without the number, the next save no
    // longer refers to the original.
    controls_.lblPosizione->clear();
    if (const ArchiveStatus touched = TouchArchive<CertificateLayout>(host_.ProgramFolder()); !touched)
        return ShowArchiveError(touched.failure());
    if (!renewal) {
        Edit(CertificateField::Paziente)->setFocus();
        return host_.ShowInformation(this, Text(card_messages::kDuplicated));
    }
    PrepareRenewal();
    host_.ShowInformation(this, Text(messages::kRenewalPrepared));
}

void TfrmCertificati::PrepareRenewal() {
    Edit(CertificateField::Data)->setText(ShortDate(host_.Now().date()));
    Edit(CertificateField::DataECG)->clear();
    Edit(CertificateField::DataECG)->setFocus();
}

LeavingForList<CertificateLayout> TfrmCertificati::LeavingForAList(bool toRenew) {
    return {host_, this, [this] { return MayLeaveCard(); },
            [this, toRenew](const TSchedaCertificato& record, int n) {
                ShowCertificateRecord(record, n);
                // Must follow ShowCertificateRecord, which resets the mark; set earlier, a record
                // from the register would be copied as a plain duplicate unless its date made it
                // due.
                toRenew_ = toRenew;
            }};
}

void TfrmCertificati::Navigate(CardMove move) {
    NavigateCardWindow<CertificateLayout>(
        host_, this, *controls_.lblPosizione, move, [this] { return MayLeaveCard(); },
        [this](const TSchedaCertificato& record, int n) { ShowCertificateRecord(record, n); });
}

void TfrmCertificati::cmdPrimoClick() { Navigate(CardMove::First); }
void TfrmCertificati::cmdIndietroClick() { Navigate(CardMove::Previous); }
void TfrmCertificati::cmdAvantiClick() { Navigate(CardMove::Next); }
void TfrmCertificati::cmdUltimoClick() { Navigate(CardMove::Last); }

void TfrmCertificati::impPazienteClick() {
    // The window itself receives the chosen person. No leave question is asked, since ImportPerson
    // changes four fields and keeps the record.
    TfrmTrovaClienti search(host_, *this, this);
    search.SetMode(QStringLiteral("certificati"));
    host_.ShowModal(search);
}

// Each task window is made for this one use, shown modally and destroyed on return.
void TfrmCertificati::cmdTrovaClick() {
    // Declared before the search window, so it is destroyed after it and remains valid as the
    // window's target; the other list commands keep the same order.
    ListChoice card(LeavingForAList(false));
    TfrmTrovaCertificati search(host_, card, this);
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
    ListChoice card(LeavingForAList(false));
    TfrmSelezionate toComplete(host_, card, this);
    host_.ShowModal(toComplete);
}

void TfrmCertificati::cmdScadenzeClick() {
    // True marks a record chosen here as one to renew, so that cmdDuplicaClick prepares a renewal
    // whatever its date.
    ListChoice card(LeavingForAList(true));
    TfrmScadenze renewals(host_, card, this);
    host_.ShowModal(renewals);
}

void TfrmCertificati::cmdEsportaClick() {
    TfrmExpCertificati window(host_, this);
    host_.ShowModal(window);
}

void TfrmCertificati::cmdGuidaClick() { ShowHelpPage(host_, this, HelpTopic::CertificateIssuing); }

// Goes through closeEvent, so this button asks the same question as closing the window by its
// frame.
void TfrmCertificati::cmdEsciClick() { close(); }

}  // namespace brevano
