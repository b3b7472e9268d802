// What the privacy window holds and where: its 21 edits in the order of the Return ring, the
// practice values kept in "Talmiro.ini" and the patient values copied from the card.
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "core/practice_settings.h"
#include "patients/patient_card_layout.h"
#include "patients/privacy_document.h"

namespace brevano::privacy_form {

// Fields and captions stand as on the patient card.
using patient_card::Box;
using patient_card::kFieldHeight;
using patient_card::kLabelAbove;

enum class FieldKind {
    Plain,
    Province,  // a province combo edit
    DigitsOnly,
    FiscalCode,  // trimmed and upper-cased while typing
};

struct FormField {
    std::string_view name;
    std::string_view caption;
    int left;
    int top;
    int width;
    int maxLength;  // 0: no limit of its own
    FieldKind kind;
    std::string PrivacyFormValues::*value;
};

using V = PrivacyFormValues;

// The three framed areas: the practice, the patient and the data controller, place and date.
inline constexpr std::array<std::pair<std::string_view, Box>, 3> kAreas = {{
    {"shpStudio", {8, 8, 537, 204}},
    {"shpPaziente", {8, 220, 537, 252}},
    {"shpFirma", {8, 480, 537, 60}},
}};

inline constexpr std::array<FormField, 21> kFields = {{
    {"txtStudioDent", "Studio Medico:", 20, 36, 312, 250, FieldKind::Plain, &V::txtStudioDent},
    {"txtTelDent", "Recapiti telefonici:", 340, 36, 193, 250, FieldKind::Plain, &V::txtTelDent},
    {"txtIvaDent", "Partita IVA:", 20, 84, 150, 11, FieldKind::DigitsOnly, &V::txtIvaDent},
    {"txtCodFiscDent", "C.F.", 178, 84, 220, 16, FieldKind::FiscalCode, &V::txtCodFiscDent},
    {"txtCittaDent", "Comune sede legale:", 20, 132, 312, 120, FieldKind::Plain, &V::txtCittaDent},
    {"txtProvDent", "Prov.", 340, 132, 58, 2, FieldKind::Province, &V::txtProvDent},
    {"txtIndirizzoDent", "Via e numero civico:", 20, 180, 420, 250, FieldKind::Plain, &V::txtIndirizzoDent},
    {"txtCapDent", "CAP:", 448, 180, 85, 5, FieldKind::Plain, &V::txtCapDent},
    {"txtPaziente", "Cognome e nome Paziente:", 20, 248, 513, 0, FieldKind::Plain, &V::txtPaziente},
    {"txtComuneNasc", "Comune di nascita:", 20, 296, 254, 0, FieldKind::Plain, &V::txtComuneNasc},
    {"txtProvNasc", "Prov.", 282, 296, 58, 2, FieldKind::Province, &V::txtProvNasc},
    {"txtDataNasc", "Data di nascita:", 348, 296, 185, 0, FieldKind::Plain, &V::txtDataNasc},
    {"txtCodFisc", "C.F.", 20, 344, 220, 0, FieldKind::FiscalCode, &V::txtCodFisc},
    {"txtComuneRes", "Comune di residenza:", 248, 344, 219, 0, FieldKind::Plain, &V::txtComuneRes},
    {"txtProvRes", "Prov.", 475, 344, 58, 2, FieldKind::Province, &V::txtProvRes},
    {"txtIndirizzo", "Via e numero civico:", 20, 392, 420, 0, FieldKind::Plain, &V::txtIndirizzo},
    {"txtCapRes", "CAP:", 448, 392, 85, 0, FieldKind::Plain, &V::txtCapRes},
    {"txtRecapito", "Tel.", 20, 440, 220, 0, FieldKind::Plain, &V::txtRecapito},
    {"txtPrivacy", "Titolare Privacy:", 248, 440, 285, 0, FieldKind::Plain, &V::txtPrivacy},
    {"txtData", "Data:", 20, 508, 130, 10, FieldKind::Plain, &V::txtData},
    {"txtLuogo", "Luogo:", 158, 508, 375, 120, FieldKind::Plain, &V::txtLuogo},
}};

// The edits behind the settings keys the window reads when shown and writes with "Chiudi".
inline constexpr std::array<std::string_view, kPrivacyWindowSettings.size()> kSettingFields = {
    "txtStudioDent",  "txtCittaDent", "txtProvDent", "txtCapDent", "txtIndirizzoDent",
    "txtCodFiscDent", "txtIvaDent",   "txtTelDent",  "txtPrivacy", "txtLuogo",
};

// Each patient edit and the card's control it is copied from.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kPatientFields = {{
    {"txtPaziente", "txtPaziente"},
    {"txtComuneNasc", "txtComuneNasc"},
    {"txtProvNasc", "txtProvNasc"},
    {"txtDataNasc", "txtDataNasc"},
    {"txtCodFisc", "txtCodFisc"},
    {"txtComuneRes", "txtComuneRes"},
    {"txtProvRes", "txtProvRes"},
    {"txtIndirizzo", "txtIndirizzoRes"},
    {"txtCapRes", "txtCapRes"},
    {"txtRecapito", "txtRecapito"},
}};

}  // namespace brevano::privacy_form
