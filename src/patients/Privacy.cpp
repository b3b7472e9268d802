/*
 * Gathers patient and practice data in a dialog and writes the consent form as an RTF document in
 * the program folder. The controls are built from the kFields table and found again by object name
 * through Edit, so the widgets themselves hold the data until Values collects it. FillFromCard has
 * to run before the window is shown, because showing it triggers FormShow, which works on the
 * provinces already filled in and loads the stored practice settings. Closing writes those
 * settings back; creating the document does not, and it leaves the window open.
 */
#include "patients/Privacy.h"

#include <QComboBox>
#include <QDir>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <array>
#include <string>
#include <vector>

#include "core/file_replacer.h"
#include "core/practice_settings.h"
#include "patients/card_print.h"
#include "patients/privacy_form_layout.h"
#include "ui/escape_key.h"
#include "ui/field_behaviour.h"
#include "ui/formats.h"
#include "ui/province_combo.h"
#include "ui/qt_text.h"
#include "ui/window_look.h"

namespace brevano {
namespace {

using namespace privacy_form;

const QString kAskCreate = QStringLiteral(
    "Questa procedura esporterà il modulo per il consenso al trattamento dei dati personali in un documento in "
    "formato RTF.\r\n\r\nSi conferma la creazione del file?");
const QString kCreated = QStringLiteral(
    "Il file del modulo per il trattamento dei dati personali è stato creato con successo.\r\n\r\nSi vuole aprire il "
    "documento?");
// A form without the patient's name binds nobody.
const QString kNoPatient = QStringLiteral(
    "Attenzione: manca il cognome e nome del paziente.\r\n\r\nCompilare la scheda del paziente prima di creare il "
    "modulo.");
const QString kCannotExport = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il documento non sia già aperto.");

QString Text(std::string_view text) { return ToQString(text); }

// The area is a sibling of the fields, not their parent: its style sheet would otherwise cascade
// into them, and Edit, which looks at direct children only, would not find them.
void AddArea(QWidget* window, std::string_view name, const Box& box) {
    auto* area = Place(new QWidget(window), Text(name), QRect(box.left, box.top, box.width, box.height));
    area->setAttribute(Qt::WA_StyledBackground);
    area->setStyleSheet(QStringLiteral("background-color: #E7EFF7; border: 1px solid #9DB3CC; border-radius: 6px;"));
}

QWidget* AddField(QWidget* window, const FormField& field) {
    // The label swaps the three-letter prefix of the field's name for its own: "txtData" gives
    // "lblData".
    QLabel* label = Place(new QLabel(Text(field.caption), window), QStringLiteral("lbl") + Text(field.name).mid(3),
                          QRect(field.left, field.top - kLabelAbove, field.width, 16));
    label->setFont(LabelFont());
    QWidget* control = nullptr;
    if (field.kind == FieldKind::Province) {
        control = new ProvinceCombo(window);  // brings its own limit and rewrites
    } else {
        auto* edit = new QLineEdit(window);
        // A maxLength of 0 means the table sets no limit, and the edit keeps Qt's default.
        if (field.maxLength > 0) edit->setMaxLength(field.maxLength);
        control = edit;
    }
    Place(control, Text(field.name), QRect(field.left, field.top, field.width, kFieldHeight));
    control->setFont(FieldFont());
    FieldBehaviour& behaviour = FieldBehaviour::Of(control);
    if (field.kind == FieldKind::DigitsOnly) behaviour.SetKeyFilter(KeyFilter::DigitsOnly);
    if (field.kind == FieldKind::FiscalCode) behaviour.SetRewriteOnChange(Rewrite::TrimThenUpper);
    AddHighlightFrame(control);
    label->setBuddy(control);
    return control;
}

}  // namespace

TfrmPrivacy::TfrmPrivacy(Host& host, QWidget* parent) : QDialog(parent), host_(host) {
    setObjectName(QStringLiteral("frmPrivacy"));
    SetUpFixedWindow(this, QStringLiteral(" Esporta e stampa Modulo Privacy"), QSize(553, 611));
    // Areas come before fields because Qt stacks later siblings on top; the other way round they
    // would cover the fields.
    for (const auto& [name, box] : kAreas) AddArea(this, name, box);
    // Return chain in kFields order, so reordering that table also changes how the user moves
    // through the window.
    std::array<QWidget*, kFields.size()> ring{};
    for (std::size_t i = 0; i < kFields.size(); ++i) ring[i] = AddField(this, kFields[i]);
    InstallReturnChain(ring);
    connect(AddCommandButton(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), QRect(140, 560, 131, 32)),
            &QPushButton::clicked, this, &TfrmPrivacy::btnChiudiClick);
    connect(AddCommandButton(this, QStringLiteral("btnRTF"), QStringLiteral("Crea file RTF"), QRect(283, 560, 131, 32)),
            &QPushButton::clicked, this, &TfrmPrivacy::btnRTFClick);
    IgnoreEscape(this);  // it would close without keeping the practice data
    FormCreate();
}

void TfrmPrivacy::FormCreate() { ApplyProcessFormats(); }

// "Chiudi" is the way out, because it keeps the practice data; a close box that a window
// manager draws anyway acts the same.
void TfrmPrivacy::closeEvent(QCloseEvent* event) {
    event->accept();
    // btnChiudiClick hides the window through accept(). A close event that reaches a hidden window
    // therefore stops here and does not write the settings again.
    if (isVisible()) btnChiudiClick();
}

// Finds a field by its table name, and for a province gives the line edit inside the combo, so
// callers treat both kinds alike. The result is null when no direct child has the name. Callers
// use it unchecked, so each name they pass must be one that kFields creates.
QLineEdit* TfrmPrivacy::Edit(std::string_view name) const {
    QWidget* control = findChild<QWidget*>(Text(name), Qt::FindDirectChildrenOnly);
    if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->lineEdit();
    return qobject_cast<QLineEdit*>(control);
}

void TfrmPrivacy::FillFromCard(const CardControlText& card, const QDate& today) {
    for (const auto& [field, cardControl] : kPatientFields) Edit(field)->setText(TrimBlanks(Text(card(cardControl))));
    // The form has no field for the sex, so the card's text is kept here, untrimmed, until Values
    // adds it.
    cardSex_ = card("txtSesso");
    Edit("txtData")->setText(ShortDate(today));
}

void TfrmPrivacy::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Running FormShow then would overwrite practice data typed but not yet saved.
    if (!event->spontaneous()) FormShow();
}

void TfrmPrivacy::FormShow() {
    CenterWindow(this);
    for (auto* combo : findChildren<ProvinceCombo*>(QString(), Qt::FindDirectChildrenOnly)) {
        // The provinces the card filled in stay; only the list selection goes.
        const QString text = combo->currentText();
        // The text was read before this limit and is put back under it, so at most two characters
        // return.
        combo->lineEdit()->setMaxLength(2);
        // Index -1 also empties the edit text of an editable combo, which is why the text is saved
        // first and restored after.
        combo->setCurrentIndex(-1);
        combo->setEditText(text);
    }
    // Values and fields are paired by index alone: kPrivacyWindowSettings and kSettingFields must
    // keep the same order and length, here and in btnChiudiClick.
    const std::vector<std::string> values = ReadPracticeSettings(host_.ProgramFolder(), kPrivacyWindowSettings);
    for (std::size_t i = 0; i < kSettingFields.size(); ++i) Edit(kSettingFields[i])->setText(ToQString(values[i]));
}

void TfrmPrivacy::btnChiudiClick() {
    std::array<std::string, kSettingFields.size()> values;
    for (std::size_t i = 0; i < kSettingFields.size(); ++i) values[i] = ToUtf8(Edit(kSettingFields[i])->text());
    // A settings file that cannot be written stays as it was; the window has no message for it.
    (void)WritePracticeSettings(host_.ProgramFolder(), kPrivacyWindowSettings, values);
    accept();
}

PrivacyFormValues TfrmPrivacy::Values() const {
    PrivacyFormValues values;
    // Each table entry carries a pointer to the member it fills, so a new field needs its entry in
    // kFields and no change here.
    for (const FormField& field : kFields) values.*field.value = ToUtf8(Edit(field.name)->text());
    values.txtSesso = cardSex_;
    return values;
}

void TfrmPrivacy::btnRTFClick() {
    // Checks the field in this window, not the card, so a name typed here is enough; one made of
    // blanks counts as missing.
    if (QLineEdit* patient = Edit("txtPaziente"); TrimBlanks(patient->text()).isEmpty()) {
        host_.ShowWarning(this, kNoPatient);
        return patient->setFocus();
    }
    if (!host_.AskYesNo(this, kAskCreate)) return;
    const std::filesystem::path document = host_.ProgramFolder() / kPrivacyDocumentFileName;
    if (!ReplaceFileContents(document, PrivacyDocumentBytes(Values()))) {
        host_.ShowPlainMessage(this, kCannotExport);
        return;
    }
    if (host_.AskYesNo(this, kCreated)) {
        // The quotes keep a path with blanks in its folder names in one piece.
        host_.Open(u'"' + QDir::toNativeSeparators(QString::fromStdU16String(document.u16string())) + u'"');
    }
}

void ShowPrivacyForm(Host& host, QWidget& card) {
    TfrmPrivacy window(host, &card);
    // The card's texts are copied once, before the window shows; edits made in the window do not
    // flow back to the card.
    window.FillFromCard(ControlTextsOf(card), host.Now().date());
    host.ShowModal(window);
}

}  // namespace brevano
