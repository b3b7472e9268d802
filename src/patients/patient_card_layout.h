// What the patient card holds and where: its 30 fields, sections, commands and hints, as
// tables the window walks. Positions are left, top inside the window's container.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "core/patient_record.h"
#include "patients/patient_card_messages.h"

namespace brevano::patient_card {

// An extent, not two corners: kRicontattaBox {640, 536, 140, 25} ends at 780, 561. The order
// matches the QRect that ToRect makes from it.
struct Box {
    int left;
    int top;
    int width;
    int height;
};

// Shared by all rows. With rows 48 apart, as at 42 and 90, the label of the second starts at 72,
// which is 8 below the end of the first field at 64.
inline constexpr int kFieldHeight = 22;
inline constexpr int kLabelAbove = 18;

// How a field behaves beyond plain typing.
enum FieldFlag : unsigned {
    // No bit is set, so Has(field, kPlain) is false even for a plain field; compare flags with it
    // instead.
    kPlain = 0,
    kCentred = 1u << 0,
    kProvince = 1u << 1,  // a province combo edit, which trims and upper-cases by itself
    // Together with kTrimWhileTyping this gives a single rewrite that trims and then upper-cases.
    kUpperWhileTyping = 1u << 2,
    kTrimWhileTyping = 1u << 3,
    // Independent of kTrimWhileTyping: txtEmail sets both.
    kTrimOnExit = 1u << 4,
    // Takes precedence over kLettersAndDigits when both are set.
    kDigitsOnly = 1u << 5,
    kLettersAndDigits = 1u << 6,
};

// One row serves a label and its control: left, top and width belong to the control, and the label
// takes its place from them.
struct CardField {
    std::string_view label;
    // Must keep a three-letter prefix: the builder drops it and puts "lbl" in front to name the
    // label.
    std::string_view name;
    // Written out in each row because it cannot be computed from name for all of them:
    // txtInterventi goes with effinterventi, with a small i.
    std::string_view highlight;
    int left;
    int top;
    int width;
    // At most the record's capacity for field, or LengthsFitTheRecord stops the build.
    int maxLength;
    // Must have the row's own index as its value; ChainFollowsTheRecord checks it.
    PatientField field;
    // Unsigned rather than FieldFlag, because joining flags with | yields a plain integer.
    unsigned flags;
};

constexpr bool Has(const CardField& field, FieldFlag flag) { return (field.flags & flag) != 0; }

// In the order of the Return-key chain.
inline constexpr std::array<CardField, 30> kCardFields = {{
    {"Cognome e nome:", "txtPaziente", "effPaziente", 136, 42, 281, 50, PatientField::Paziente, kPlain},
    {"Data di nascita:", "txtDataNasc", "effDataNasc", 424, 42, 113, 10, PatientField::DataNasc, kCentred},
    {"Comune di nascita:", "txtComuneNasc", "effComuneNasc", 544, 42, 177, 50, PatientField::ComuneNasc, kPlain},
    {"Prov.", "txtProvNasc", "effProvNasc", 728, 42, 54, 2, PatientField::ProvNasc, kProvince},
    {"Sesso:", "txtSesso", "effSesso", 136, 90, 57, 1, PatientField::Sesso, kCentred | kUpperWhileTyping},
    {"Tel. preferenziale:", "txtRecapito", "effRecapito", 200, 90, 217, 50, PatientField::Recapito, kPlain},
    {"Residente in Via / Piazza e numero civico:", "txtIndirizzoRes", "effIndirizzoRes", 424, 90, 297, 50,
     PatientField::IndirizzoRes, kPlain},
    {"Prov.", "txtProvRes", "effProvRes", 728, 90, 54, 2, PatientField::ProvRes, kProvince},
    {"Comune di residenza:", "txtComuneRes", "effComuneRes", 136, 138, 209, 50, PatientField::ComuneRes, kPlain},
    {"CAP:", "txtCapRes", "effCapRes", 352, 138, 65, 5, PatientField::CapRes, kUpperWhileTyping},
    {"Professione:", "txtProfessione", "effProfessione", 424, 138, 168, 50, PatientField::Professione, kPlain},
    {"ASL:", "txtASL", "effASL", 600, 138, 185, 50, PatientField::ASL, kPlain},
    {"Tel. casa:", "txtTelCasa", "effTelCasa", 136, 202, 212, 30, PatientField::TelCasa, kPlain},
    {"Tel. ufficio:", "txtTelUff", "effTelUff", 354, 202, 212, 30, PatientField::TelUff, kPlain},
    {"Tel. cellulare:", "txtTelCel", "effTelCel", 572, 202, 212, 30, PatientField::TelCel, kPlain},
    {"PEC:", "txtFax", "effFax", 136, 250, 270, 30, PatientField::Fax, kTrimWhileTyping},
    {"E-mail:", "txtEmail", "effEmail", 471, 250, 284, 50, PatientField::Email, kTrimWhileTyping | kTrimOnExit},
    {"Codice fiscale:", "txtCodFisc", "effCodFisc", 136, 314, 212, 16, PatientField::CodFisc,
     kLettersAndDigits | kTrimWhileTyping | kUpperWhileTyping},
    {"Tessera sanitaria n.", "txtTessera", "effTessera", 392, 314, 249, 50, PatientField::Tessera, kPlain},
    {"Gruppo sanguigno:", "txtGruppo", "effGruppo", 649, 314, 134, 10, PatientField::Gruppo, kCentred},
    {"Partita IVA:", "txtPartitaIva", "effPartitaIva", 136, 362, 212, 11, PatientField::PartitaIva, kDigitsOnly},
    {"Vaccinazioni:", "txtVaccinazioni", "effVaccinazioni", 392, 362, 391, 250, PatientField::Vaccinazioni,
     kPlain},
    {"Patologie:", "txtPatologie", "effPatologie", 136, 426, 212, 250, PatientField::Patologie, kPlain},
    {"Allergie e intolleranze:", "txtAllergie", "effAllergie", 354, 426, 212, 250, PatientField::Allergie, kPlain},
    {"Farmaci assunti:", "txtFarmaci", "effFarmaci", 573, 426, 210, 250, PatientField::Farmaci, kPlain},
    {"Interventi subiti:", "txtInterventi", "effinterventi", 136, 474, 212, 250, PatientField::Interventi, kPlain},
    {"Protesi:", "txtProtesi", "effProtesi", 354, 474, 212, 250, PatientField::Protesi, kPlain},
    {"Handicap psicomotori:", "txtHandicap", "effHandicap", 573, 474, 210, 250, PatientField::Handicap, kPlain},
    {"Questioni in sospeso:", "txtQuestioni", "effQuestioni", 136, 538, 488, 250, PatientField::Questioni, kPlain},
    {"Note:", "txtNote", "effNote", 136, 602, 536, 250, PatientField::Note, kPlain},
}};

// The chain runs in record order, so field i of the card is field i of the record.
constexpr bool ChainFollowsTheRecord() {
    for (std::size_t i = 0; i < kCardFields.size(); ++i) {
        // Swapping the first two rows fails at i = 0, where DataNasc meets the value of Paziente.
        if (kCardFields[i].field != static_cast<PatientField>(i)) return false;
    }
    return true;
}
// CardFieldOf indexes the table by field value, and the builder's fields array follows the same
// order, so a row moved alone must not compile.
static_assert(ChainFollowsTheRecord());

// Typing can never hold more than the record stores.
constexpr bool LengthsFitTheRecord() {
    for (const CardField& field : kCardFields) {
        if (field.maxLength > static_cast<int>(TSchedaPaziente::Definition(field.field).capacity)) return false;
    }
    return true;
}
// Also catches a capacity lowered in the record while the table stays as it is.
static_assert(LengthsFitTheRecord());

// Only for fields that have a row: File01 or Ricontatta would index past the table's end, and the
// index is not checked.
constexpr const CardField& CardFieldOf(PatientField field) { return kCardFields[static_cast<std::size_t>(field)]; }

// Hidden labels carrying the attached files between the attach window and the archive; their
// design-time text is the name without "lbl".
struct AttachmentLabel {
    std::string_view name;
    PatientField field;
};
// The three files come first, then their descriptions in the same order, so the description of
// file entry i is entry i + 3.
inline constexpr std::array<AttachmentLabel, 6> kAttachmentLabels = {{
    {"lblFile01", PatientField::File01},
    {"lblFile02", PatientField::File02},
    {"lblFile03", PatientField::File03},
    {"lblDesc01", PatientField::Desc01},
    {"lblDesc02", PatientField::Desc02},
    {"lblDesc03", PatientField::Desc03},
}};

// A section rectangle, with a white box 8 below its top holding the section's picture.
struct Section {
    // rectangle, box and picture name widgets; artwork is a file name that the builder looks up
    // under :/art/.
    std::string_view rectangle;
    std::string_view box;
    std::string_view picture;
    std::string_view artwork;
    int top;
    int height;
};
inline constexpr int kSectionLeft = 16;
inline constexpr int kSectionWidth = 777;
inline constexpr int kSectionBoxLeft = 24;
// The box ends at 24 + 97 = 121, left of the first fields at 136.
inline constexpr int kSectionBoxWidth = 97;
// Applies above and below the box. kSectionBoxLeft repeats the same 8 from kSectionLeft as a
// number of its own, so change them together.
inline constexpr int kSectionBoxInset = 8;
// The bands must not overlap: the first ends at 16 + 154 = 170, and the second starts at 176.
inline constexpr std::array<Section, 5> kSections = {{
    {"shpSezione01", "shpRiquadro01", "icoSezione01", "card_section_personal.svg", 16, 154},
    {"shpSezione02", "shpRiquadro02", "icoSezione02", "card_section_contacts.svg", 176, 105},
    {"shpSezione03", "shpRiquadro03", "icoSezione03", "card_section_identifiers.svg", 288, 105},
    {"shpSezione04", "shpRiquadro04", "icoSezione04", "card_section_health.svg", 400, 105},
    {"shpSezione05", "shpRiquadro05", "icoSezione05", "card_section_followup.svg", 512, 121},
}};

// A clickable picture and the hint it writes into the hint bar.
struct Command {
    // Identifies the command; artwork cannot, since btnCodFisc and btnPartitaIva share one
    // picture.
    std::string_view name;
    std::string_view artwork;
    std::string_view hint;
    Box box;
};

// Rows are counted from 0 and step by 39, leaving 7 between pictures 32 high. Row 11 starts at 30
// + 429 = 459 and ends at 491; a row 12 would end at 530, beyond the end of the panel at 505.
inline constexpr Box ColumnBox(int row) { return {814, 30 + 39 * row, 148, 32}; }

// Twelve commands form the column, four sit around the position label in the strip below, and the
// last five stand beside fields of the card.
inline constexpr std::array<Command, 21> kCommands = {{
    {"cmdNuovo", "card_nuovo.svg", "Prepara la schermata per la registrazione di una nuova scheda.", ColumnBox(0)},
    {"cmdDuplica", "card_duplica.svg",
     "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.", ColumnBox(1)},
    {"cmdSalva", "card_salva.svg", "Salva la scheda corrente in archivio.", ColumnBox(2)},
    {"cmdFile", "card_file.svg", "Allega file alla scheda corrente.", ColumnBox(3)},
    {"cmdCartella", "card_cartella.svg", "Gestisci la cartella associata al paziente.", ColumnBox(4)},
    {"cmdTrova", "card_trova.svg", "Trova schede in archivio.", ColumnBox(5)},
    {"cmdStampa", "card_stampa.svg", "Stampa la scheda corrente.", ColumnBox(6)},
    {"cmdPDF", "card_pdf.svg", "Esporta la scheda in formato PDF.", ColumnBox(7)},
    {"cmdRicontatta", "card_ricontatta.svg", "Visualizza il riepilogo dei pazienti da ricontattare.", ColumnBox(8)},
    {"cmdEsporta", "card_esporta.svg", "Esporta le schede in archivio in un file di Microsoft Excel.", ColumnBox(9)},
    {"cmdGuida", "card_guida.svg", "Visualizza la guida in linea.", ColumnBox(10)},
    {"cmdEsci", "card_esci.svg", "Esci dalla schermata di lavoro corrente.", ColumnBox(11)},
    {"cmdPrimo", "card_first.svg", "Visualizza la prima scheda in archivio.", {806, 649, 15, 17}},
    {"cmdIndietro", "card_previous.svg", "Visualizza la scheda precedente in archivio.", {830, 649, 10, 17}},
    {"cmdAvanti", "card_next.svg", "Visualizza la scheda successiva in archivio.", {934, 649, 10, 17}},
    {"cmdUltimo", "card_last.svg", "Visualizza l'ultima scheda in archivio.", {955, 649, 15, 17}},
    {"btnEmail", "card_email_button.svg", "Invia una e-mail all'indirizzo indicato.", {760, 250, 22, 22}},
    {"btnCodFisc", "card_check_button.svg", "Controlla il codice fiscale.", {353, 314, 22, 22}},
    // No room to the right of the check button: it sits above it, beside the field's label.
    {"btnCalcolaCodFisc", "card_compute_button.svg", "Calcola il codice fiscale dai dati anagrafici.",
     {353, 290, 22, 22}},
    {"btnPartitaIva", "card_check_button.svg", "Controlla il numero di partita IVA.", {353, 362, 22, 22}},
    {"btnPrivacy", "card_privacy_button.svg",
     "Stampa il modulo per il consenso al trattamento dei dati personali e sensibili.", {688, 602, 95, 22}},
}};

inline constexpr std::string_view kRicontattaCaption = "Da ricontattare";
inline constexpr std::string_view kRicontattaHint =
    "Annota che il paziente è da ricontattare per questioni in sospeso.";
// Starts 16 to the right of txtQuestioni, which ends at 136 + 488 = 624, and stays inside the
// fifth section.
inline constexpr Box kRicontattaBox = {640, 536, 140, 25};

}  // namespace brevano::patient_card
