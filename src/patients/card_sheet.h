// What the printed patient card says: its title, the 24 caption and value rows filled from
// the card's controls, and its foot line. Qt-free.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace brevano {

// The text a control of the card shows, looked up by the control's name.
using CardControlText = std::function<std::string(std::string_view control)>;

struct CardSheetRowDefinition {
    std::string_view caption;
    std::string_view control;
    // A second control joined to the first with separator (rows 03, 04 and 07).
    std::string_view separator;
    std::string_view secondControl;
};

inline constexpr std::array<CardSheetRowDefinition, 24> kCardSheetRows = {{
    {"Cognome e nome:", "txtPaziente", {}, {}},
    {"Data di nascita:", "txtDataNasc", {}, {}},
    {"Comune di nascita:", "txtComuneNasc", " ", "txtProvNasc"},
    {"Sesso:", "txtSesso", "   -   ASL: ", "txtASL"},
    {"Tel. preferenziale:", "txtRecapito", {}, {}},
    {"Indirizzo di residenza:", "txtIndirizzoRes", {}, {}},
    {"Comune di residenza:", "txtComuneRes", " ", "txtProvRes"},
    {"Professione:", "txtProfessione", {}, {}},
    {"Tel. casa:", "txtTelCasa", {}, {}},
    {"Tel. ufficio:", "txtTelUff", {}, {}},
    {"Tel. cellulare:", "txtTelCel", {}, {}},
    {"PEC:", "txtFax", {}, {}},
    {"E-mail:", "txtEmail", {}, {}},
    {"Codice fiscale:", "txtCodFisc", {}, {}},
    {"Partita IVA:", "txtPartitaIva", {}, {}},
    {"Vaccinazioni:", "txtVaccinazioni", {}, {}},
    {"Patologie:", "txtPatologie", {}, {}},
    {"Allergie e intolleranze:", "txtAllergie", {}, {}},
    {"Farmaci assunti:", "txtFarmaci", {}, {}},
    {"Interventi subiti:", "txtInterventi", {}, {}},
    {"Protesi:", "txtProtesi", {}, {}},
    {"Handicap psicomotori:", "txtHandicap", {}, {}},
    {"Questioni in sospeso:", "txtQuestioni", {}, {}},
    {"Note:", "txtNote", {}, {}},
}};

inline constexpr std::string_view kCardSheetTitle = "SCHEDA ANAGRAFICA PAZIENTE";

// The value of each row, in order: the control's text trimmed, or the two texts each
// trimmed and joined.
std::array<std::string, kCardSheetRows.size()> CardSheetValues(const CardControlText& text);

std::string CardSheetFootLine(std::string_view date, std::string_view time);

}  // namespace brevano
