/*
 * Runs the patient card window: it fills the controls from a record, gathers them back into one,
 * and connects the buttons to saving, navigation, lists, checks and printing. The text in
 * lblPosizione tells a stored card from a new one, shownRecord_ holds the record as last shown,
 * and edits_ tracks unsaved changes. Actions that replace or close the card go through
 * MayLeaveCard first, which may save through SaveCard. Records from navigation, lists and saves
 * come back through ShowPatientRecord, which sets position, record and edit state together.
 */
#include "patients/Clienti.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <algorithm>
#include <array>
#include <utility>

#include "checks/CodFisc.h"
#include "checks/PartitaIVA.h"
#include "checks/codice_fiscale.h"
#include "core/archive_result.h"
#include "core/card_messages.h"
#include "core/record_card_actions.h"
#include "core/card_save_rules.h"
#include "patients/AllegaCartella.h"
#include "patients/Cartella.h"
#include "patients/ExpClienti.h"
#include "patients/Privacy.h"
#include "patients/Ricontatta.h"
#include "patients/TrovaClienti.h"
#include "patients/card_print.h"
#include "patients/patient_card_checks.h"
#include "ui/card_edits.h"
#include "ui/card_window_steps.h"
#include "ui/formats.h"
#include "ui/help_page.h"
#include "ui/picture_button.h"
#include "ui/qt_text.h"
#include "ui/window_look.h"

namespace brevano {
namespace {

using namespace patient_card;
namespace messages = patient_card_messages;

QString Text(std::string_view text) { return ToQString(text); }

using Handler = void (TfrmClienti::*)();

// The card as the lists reach it: a chosen record replaces the card once it may be left.
class ListChoice final : public PatientCardTarget {
public:
    // Takes over the two steps built by LeavingForAList, the question about edits and the showing
    // of the record, so the list windows need to know only PatientCardTarget.
    explicit ListChoice(LeavingForList<PatientLayout> leaving) : leaving_(std::move(leaving)) {}
    void ShowPatientRecord(const TSchedaPaziente& record, int n) override { leaving_.Hand(record, n); }

private:
    LeavingForList<PatientLayout> leaving_;
};

}  // namespace

TfrmClienti::TfrmClienti(Host& host, QWidget* parent)
    : QWidget(parent), host_(host), edits_(new CardEdits(this)) {
    setObjectName(QStringLiteral("frmClienti"));
    QWidget* container =
        SetUpMaximizedWindow(this, QStringLiteral(" Brevano - Archivio Pazienti"), QSize(1016, 713), QSize(995, 692));
    SetProgramIcon(this);
    controls_ = BuildPatientCard(this, container);
    for (const CardFieldControl& field : controls_.fields) {
        edits_->Watch(*field.edit);
        // Fields shown as a combo box are watched twice, through their edit and through the box
        // itself.
        if (auto* combo = qobject_cast<QComboBox*>(field.control)) edits_->Watch(*combo);
    }
    edits_->Watch(*controls_.chkRicontatta);

    // Buttons are tied to handlers by object name, so a name here must match the one
    // BuildPatientCard gave. A mismatch still compiles: findChild returns null, connect only logs
    // a warning and the button does nothing.
    const std::array<std::pair<const char*, Handler>, 21> handlers = {{
        {"cmdNuovo", &TfrmClienti::cmdNuovoClick},
        {"cmdDuplica", &TfrmClienti::cmdDuplicaClick},
        {"cmdSalva", &TfrmClienti::cmdSalvaClick},
        {"cmdEsci", &TfrmClienti::cmdEsciClick},
        {"cmdPrimo", &TfrmClienti::cmdPrimoClick},
        {"cmdIndietro", &TfrmClienti::cmdIndietroClick},
        {"cmdAvanti", &TfrmClienti::cmdAvantiClick},
        {"cmdUltimo", &TfrmClienti::cmdUltimoClick},
        {"btnEmail", &TfrmClienti::btnEmailClick},
        {"btnCodFisc", &TfrmClienti::btnCodFiscClick},
        {"btnCalcolaCodFisc", &TfrmClienti::btnCalcolaCodFiscClick},
        {"btnPartitaIva", &TfrmClienti::btnPartitaIvaClick},
        {"btnPrivacy", &TfrmClienti::btnPrivacyClick},
        {"cmdFile", &TfrmClienti::cmdFileClick},
        {"cmdCartella", &TfrmClienti::cmdCartellaClick},
        {"cmdTrova", &TfrmClienti::cmdTrovaClick},
        {"cmdRicontatta", &TfrmClienti::cmdRicontattaClick},
        {"cmdStampa", &TfrmClienti::cmdStampaClick},
        {"cmdPDF", &TfrmClienti::cmdPDFClick},
        {"cmdEsporta", &TfrmClienti::cmdEsportaClick},
        {"cmdGuida", &TfrmClienti::cmdGuidaClick},
    }};
    for (const auto& [name, handler] : handlers) {
        connect(container->findChild<PictureButton*>(QString::fromLatin1(name)), &PictureButton::clicked, this,
                handler);
    }
    FormCreate();
}

void TfrmClienti::FormCreate() {
    ApplyProcessFormats();
    // kCardFields and controls_.fields run in the same order, so one index serves both. Showing
    // and collecting a card rely on this too; reordering only one of them would put texts into the
    // wrong fields.
    for (std::size_t i = 0; i < kCardFields.size(); ++i) {
        controls_.fields[i].edit->setMaxLength(kCardFields[i].maxLength);
    }
}

void TfrmClienti::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimized window is
    // restored. Clearing the card then would wipe what is being typed, so only a show requested by
    // the program starts an empty card.
    if (!event->spontaneous()) FormShow();
}

void TfrmClienti::FormShow() { ClearPatientCard(); }

void TfrmClienti::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open with its edits. Closed is emitted only after the
    // event was accepted, so the launcher does not take over while the card stays.
    if (MayLeaveCard() == CardLeave::Stay) return event->ignore();
    event->accept();
    FormClose();
}

void TfrmClienti::FormClose() { emit Closed(); }

const CardFieldControl& TfrmClienti::FieldOf(PatientField field) const {
    // The enum value is used directly as an index, without a range check. It suits only the fields
    // listed in kCardFields; the recall box and the attachment labels are reached through their
    // own members.
    return controls_.fields[static_cast<std::size_t>(field)];
}

void TfrmClienti::ClearPatientCard() {
    for (const CardFieldControl& field : controls_.fields) {
        field.edit->clear();
        if (auto* combo = qobject_cast<QComboBox*>(field.control)) combo->setCurrentIndex(-1);
    }
    controls_.chkRicontatta->setChecked(false);
    for (QLabel* label : controls_.attachments) label->clear();
    // The empty position is what makes the card a new one. shownRecord_ is left as it was.
    controls_.lblPosizione->clear();
    // Comes after the controls were emptied, so that the clearing itself does not count as an
    // edit.
    edits_->Clear();
    FieldOf(PatientField::Paziente).control->setFocus();
}

void TfrmClienti::ShowPatientRecord(const TSchedaPaziente& record, int n) {
    for (std::size_t i = 0; i < kCardFields.size(); ++i) {
        QLineEdit* edit = controls_.fields[i].edit;
        edit->setText(ToQString(record.Text(kCardFields[i].field)));
        edit->setCursorPosition(0);  // a long text shows its beginning
    }
    for (std::size_t i = 0; i < kAttachmentLabels.size(); ++i) {
        controls_.attachments[i]->setText(ToQString(record.Text(kAttachmentLabels[i].field)));
    }
    // Neither "Sì" nor "No": the box keeps the state it had.
    if (const std::optional<bool> ricontatta = record.Flag(PatientField::Ricontatta)) {
        controls_.chkRicontatta->setChecked(*ricontatta);
    }
    controls_.lblPosizione->setText(QString::number(n));
    // Kept for the next save, which needs the record as it was read, not as it was typed over.
    // Position, shownRecord_ and the edit state must change together, or a save would compare the
    // card with another record.
    shownRecord_ = record;
    edits_->Clear();
}

// Takes the texts as they stand in the controls, untrimmed. The position is not part of the
// record; SaveCard passes it separately.
TSchedaPaziente TfrmClienti::CollectPatientCard() const {
    TSchedaPaziente record;
    for (std::size_t i = 0; i < kCardFields.size(); ++i) {
        record.SetText(kCardFields[i].field, ToUtf8(controls_.fields[i].edit->text()));
    }
    record.SetFlag(PatientField::Ricontatta, controls_.chkRicontatta->isChecked());
    for (std::size_t i = 0; i < kAttachmentLabels.size(); ++i) {
        record.SetText(kAttachmentLabels[i].field, ToUtf8(controls_.attachments[i]->text()));
    }
    return record;
}

std::optional<std::int32_t> TfrmClienti::Position() const { return CardPosition(*controls_.lblPosizione); }

void TfrmClienti::ShowArchiveError(ArchiveFailure failure) { ShowArchiveFailure(host_, this, failure); }

CardLeave TfrmClienti::MayLeaveCard() {
    // The question can store the card itself through this callback, and a false from SaveCard
    // tells it that the card was not stored.
    return AskBeforeLeaving(host_, this, *edits_, [this] { return SaveCard(); });
}

void TfrmClienti::cmdNuovoClick() {
    if (MayLeaveCard() == CardLeave::Stay) return;
    ClearPatientCard();
}

void TfrmClienti::cmdSalvaClick() { (void)SaveCard(); }

bool TfrmClienti::SaveCard() {
    // Three steps in order: required fields, doubts the doctor may confirm, then the archive. A
    // field holding only blanks counts as empty, and the first one found gets the focus and ends
    // the save.
    for (const RequiredCardField<PatientField>& required : kRequiredPatientFields) {
        const CardFieldControl& field = FieldOf(required.field);
        if (TrimBlanks(field.edit->text()).isEmpty()) {
            host_.ShowWarning(this, Text(required.warning));
            field.control->setFocus();
            return false;
        }
    }
    const TSchedaPaziente card = CollectPatientCard();
    if (!ConfirmDoubts(host_, this, PatientCardDoubts(card, TodayOf(host_)),
                       [this](PatientField field) { FieldOf(field).control->setFocus(); }))
        return false;
    // Position() is empty for a new card and names the record to replace for a stored one. The
    // callback shows the record handed back, which also renews shownRecord_ and clears the edit
    // state.
    return SaveCardWindow<PatientLayout>(host_, this, Position(), shownRecord_, card,
                                         [this](const TSchedaPaziente& record, int n) { ShowPatientRecord(record, n); });
}

// The typed texts go on to the new card; Yes first keeps them in the record they were typed on.
void TfrmClienti::cmdDuplicaClick() {
    if (!Position()) return host_.ShowWarning(this, Text(card_messages::kDuplicateRefused));
    if (MayLeaveCard() == CardLeave::Stay) return;
    // The copied card starts without the first patient's attachments. With the position gone too,
    // a card shown as record 7 is no longer tied to it, and the next save passes no position.
    for (QLabel* label : controls_.attachments) label->clear();
    controls_.lblPosizione->clear();
    if (const ArchiveStatus touched = TouchArchive<PatientLayout>(host_.ProgramFolder()); !touched)
        return ShowArchiveError(touched.failure());
    FieldOf(PatientField::Paziente).control->setFocus();
    host_.ShowInformation(this, Text(card_messages::kDuplicated));
}

void TfrmClienti::Navigate(CardMove move) {
    // The four arrow buttons differ only in move. The callbacks make them ask about edits and show
    // the record just as the other ways of changing card do.
    NavigateCardWindow<PatientLayout>(
        host_, this, *controls_.lblPosizione, move, [this] { return MayLeaveCard(); },
        [this](const TSchedaPaziente& record, int n) { ShowPatientRecord(record, n); });
}

void TfrmClienti::cmdPrimoClick() { Navigate(CardMove::First); }
void TfrmClienti::cmdIndietroClick() { Navigate(CardMove::Previous); }
void TfrmClienti::cmdAvantiClick() { Navigate(CardMove::Next); }
void TfrmClienti::cmdUltimoClick() { Navigate(CardMove::Last); }

void TfrmClienti::btnEmailClick() {
    const QString address = TrimBlanks(FieldOf(PatientField::Email).edit->text());
    host_.Open(QStringLiteral("\"mailto:") + address + QStringLiteral("\""));
}

// A fiscal code of digits only is a company's, that is its VAT number.
void TfrmClienti::btnCodFiscClick() {
    const QString code = TrimBlanks(FieldOf(PatientField::CodFisc).edit->text());
    // The test for an empty text comes first, so a blank field opens the fiscal code window
    // instead of the VAT check.
    if (!code.isEmpty() && IsAllDigits(ToUtf8(code))) return OpenVatCheck(code);
    TfrmCodFisc check(host_, this);
    check.PrefillCode(code);
    check.CompareWithCard(Particulars());
    host_.ShowModal(check);
}

CardParticulars TfrmClienti::Particulars() const {
    const auto text = [this](PatientField field) { return ToUtf8(FieldOf(field).edit->text()); };
    // The values are matched by place, and all have the same type: a changed order would still
    // compile, but would mix up the particulars.
    return {text(PatientField::Paziente), text(PatientField::DataNasc), text(PatientField::Sesso),
            text(PatientField::ComuneNasc), text(PatientField::ProvNasc)};
}

// A code already on the card that belongs to the particulars (an omocodia variant, a surname of
// several words) stays; a different one is replaced only when the doctor agrees.
void TfrmClienti::btnCalcolaCodFiscClick() {
    const CardParticulars card = Particulars();
    // The result holds a code, or several ways to split the name with a code each, or the problems
    // that prevented both. Only the last case ends here, with one problem per line below the
    // message.
    const CardCodeComputation computed = ComputeCardCodFisc(card, KnownPlaces());
    if (!computed.code && computed.splits.empty()) {
        std::string text(messages::kCodFiscNotComputed);
        for (const std::string& problem : computed.problems) text += "\n" + problem;
        return host_.ShowWarning(this, Text(text));
    }
    QLineEdit* field = FieldOf(PatientField::CodFisc).edit;
    const std::string current = ToUtf8(TrimBlanks(field->text()));
    // The present code stays only if it is valid in itself and the comparison with the card finds
    // nothing to report.
    if (!current.empty() && IsValidCodFisc(current) &&
        CompareCodFiscWithCard(current, card, KnownPlaces(), TodayOf(host_)).empty())
        return host_.ShowInformation(this, Text(messages::kCodFiscAlreadyRight));
    // A single computed code needs no choice. With several splits the doctor picks one, and no
    // pick leaves the field untouched.
    const std::optional<std::string> code = computed.code ? computed.code : ChooseSplit(computed.splits, current);
    if (!code) return;
    if (!current.empty()) {
        const std::string question = std::string(messages::kReplaceCodFiscBefore) + current +
                                     std::string(messages::kReplaceCodFiscBetween) + *code +
                                     std::string(messages::kReplaceCodFiscAfter);
        if (!host_.AskYesNo(this, Text(question), QuestionDefault::No)) return;
    }
    field->setText(Text(*code));
    // The text was set by the program rather than typed, so the card is marked as edited
    // explicitly.
    edits_->Mark();
}

// Only the doctor knows where the surname ends: every way is listed with its code, the one whose
// letters the card's present code already has highlighted.
std::optional<std::string> TfrmClienti::ChooseSplit(const std::vector<NameSplit>& splits,
                                                    const std::string& current) {
    // A fiscal code opens with three letters for the surname and three for the name, the part a
    // split changes. "De Luca Maria" gives DLCMRA with surname "De Luca", but DEXLMR with surname
    // "De". A present code shorter than six characters matches no split.
    constexpr std::size_t kLetters = 6;
    const auto used = std::ranges::find_if(splits, [&](const NameSplit& split) {
        return current.size() >= kLetters && split.code.compare(0, kLetters, current, 0, kLetters) == 0;
    });
    QStringList ways;
    for (const NameSplit& split : splits) {
        ways.push_back(Text(std::string(messages::kSplitSurname) + split.surname + std::string(messages::kSplitName) +
                            split.name + std::string(messages::kSplitCode) + split.code));
    }
    // The rows were added in the order of splits, so a row number is also an index into splits.
    // Without a match the first row is highlighted.
    const int highlighted = used == splits.end() ? 0 : static_cast<int>(used - splits.begin());
    const std::optional<int> chosen =
        host_.ChooseFromList(this, Text(messages::kSplitsQuestion), ways, highlighted);
    // No choice and an index outside the list both end without a code, so the access below stays
    // in range.
    if (!chosen || *chosen < 0 || *chosen >= static_cast<int>(splits.size())) return std::nullopt;
    return splits[static_cast<std::size_t>(*chosen)].code;
}

void TfrmClienti::btnPartitaIvaClick() { OpenVatCheck(TrimBlanks(FieldOf(PatientField::PartitaIva).edit->text())); }

// Any card will do, stored or not: the form takes what the card shows.
void TfrmClienti::btnPrivacyClick() { ShowPrivacyForm(host_, *this); }

void TfrmClienti::OpenVatCheck(const QString& number) {
    TfrmPartitaIva check(host_, this);
    check.PrefillNumber(number);
    host_.ShowModal(check);
}

void TfrmClienti::cmdFileClick() {
    const auto attachedNames = [this] {
        QStringList texts;
        for (const QLabel* label : controls_.attachments) texts << label->text();
        return texts;
    };
    // The attachments window writes into the card's labels itself, so comparing their texts before
    // and after is how a change is noticed. Opening and closing it without changes leaves the edit
    // state alone.
    const QStringList before = attachedNames();
    TfrmAllegaCartella attachments(host_, controls_.attachments, this);
    // Mode, texts and card number must be set before the window is shown. Without this mode word
    // its changes would not reach the card.
    attachments.SetMode(QStringLiteral("clienti"));
    attachments.CopyFromCard();
    attachments.SetCardNumber(Position());
    host_.ShowModal(attachments);
    // The labels reach the archive only at the next save.
    if (attachedNames() != before) edits_->Mark();
}

// The folder belongs to the record's place in the archive, so a card not yet stored has none.
void TfrmClienti::cmdCartellaClick() {
    const QString position = TrimBlanks(controls_.lblPosizione->text());
    if (position.isEmpty()) return host_.ShowWarning(this, Text(messages::kFolderRefused));
    TfrmCartella folder(host_, this);
    // Must come before ShowModal, since the window builds the folder path from this number.
    folder.SetRecordNumber(position);
    host_.ShowModal(folder);
}

LeavingForList<PatientLayout> TfrmClienti::LeavingForAList() {
    // Both callbacks hold a pointer to this card, so the result must not outlive it. The callers
    // keep it in a local that ends with their modal list.
    return {host_, this, [this] { return MayLeaveCard(); },
            [this](const TSchedaPaziente& record, int n) { ShowPatientRecord(record, n); }};
}

void TfrmClienti::cmdTrovaClick() {
    // Declared before the search window, which is given a reference to it: locals are destroyed in
    // reverse order, so the target outlives its user.
    ListChoice card(LeavingForAList());
    TfrmTrovaClienti search(host_, card, this);
    search.SetMode(QStringLiteral("clienti"));
    host_.ShowModal(search);
}

void TfrmClienti::cmdRicontattaClick() {
    ListChoice card(LeavingForAList());
    TfrmRicontatta list(host_, card, this);
    host_.ShowModal(list);
}

// What is printed is what the card shows, saved or not.
void TfrmClienti::cmdStampaClick() { PrintPatientCard(host_, this, ControlTextsOf(*this)); }
void TfrmClienti::cmdPDFClick() { ExportPatientCardPdf(host_, this, ControlTextsOf(*this)); }

void TfrmClienti::cmdEsportaClick() {
    // The window gets the card only as its parent widget, not its texts. Unlike printing, the
    // export takes nothing from what is typed here and not yet saved.
    TfrmExpClienti exportWindow(host_, this);
    host_.ShowModal(exportWindow);
}

void TfrmClienti::cmdGuidaClick() { ShowHelpPage(host_, this, HelpTopic::PatientArchive); }

// Goes through closeEvent, so leaving by the button asks about edits just as the window's own
// close control does.
void TfrmClienti::cmdEsciClick() { close(); }

}  // namespace brevano
