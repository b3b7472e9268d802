// What a card window's save requires before it stores a card, and the yes/no flag it always
// sets: shared by the windows and by the tool that appends cards from outside, so both refuse
// the same cards.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/certificate_record.h"
#include "core/patient_record.h"

namespace brevano {

// Checked by the save in table order; the first empty one stops it with its warning.
template <typename Field>
struct RequiredCardField {
    Field field;
    std::string_view warning;
};

// A value the card may be saved with only once the doctor has confirmed it: the question, and
// the field the cursor goes back to when the answer is No.
template <typename Field>
struct ValueDoubt {
    Field field;
    std::string question;
};

inline constexpr std::array<RequiredCardField<PatientField>, 3> kRequiredPatientFields = {{
    {PatientField::Paziente, "Attenzione: per salvare la scheda è necessario indicare il nome del paziente."},
    {PatientField::Recapito,
     "Attenzione: per salvare la scheda è necessario indicare il recapito telefonico preferenziale del paziente."},
    {PatientField::CodFisc, "Attenzione: per salvare la scheda è necessario indicare il codice fiscale del paziente."},
}};

inline constexpr std::array<RequiredCardField<CertificateField>, 14> kRequiredCertificateFields = {{
    {CertificateField::StudioDent,
     "Attenzione: per salvare la scheda è necessario indicare la denominazione dello studio medico."},
    {CertificateField::IndirizzoDent,
     "Attenzione: per salvare la scheda è necessario indicare l'indirizzo dello studio medico."},
    {CertificateField::CittaDent,
     "Attenzione: per salvare la scheda è necessario indicare la città in cui ha sede lo studio medico."},
    {CertificateField::TelDent,
     "Attenzione: per salvare la scheda è necessario indicare i recapiti telefonici dello studio medico."},
    {CertificateField::IvaDent,
     "Attenzione: per salvare la scheda è necessario indicare la partita IVA dello studio medico."},
    {CertificateField::CodFiscDent,
     "Attenzione: per salvare la scheda è necessario indicare il codice fiscale dello studio medico."},
    {CertificateField::Medico,
     "Attenzione: per salvare la scheda è necessario indicare il nome del medico certificatore."},
    {CertificateField::Codice,
     "Attenzione: per salvare la scheda è necessario indicare il codice identificativo del medico certificatore."},
    {CertificateField::Paziente, "Attenzione: per salvare la scheda è necessario indicare il nome del paziente."},
    {CertificateField::LuogoNasc,
     "Attenzione: per salvare la scheda è necessario indicare il luogo di nascita del paziente."},
    {CertificateField::DataNasc,
     "Attenzione: per salvare la scheda è necessario indicare la data di nascita del paziente."},
    {CertificateField::Residenza,
     "Attenzione: per salvare la scheda è necessario indicare l'indirizzo di residenza del paziente."},
    {CertificateField::Luogo,
     "Attenzione: per salvare la scheda è necessario indicare il luogo di emissione del certificato medico."},
    {CertificateField::Data,
     "Attenzione: per salvare la scheda è necessario indicare la data di emissione del certificato medico."},
}};

// The rules of each archive's save, by record layout.
template <typename Layout>
struct CardSaveRules;

template <>
struct CardSaveRules<PatientLayout> {
    static constexpr const auto& kRequired = kRequiredPatientFields;
    static constexpr PatientField kFlag = PatientField::Ricontatta;  // the check box "Da ricontattare"
};

template <>
struct CardSaveRules<CertificateLayout> {
    static constexpr const auto& kRequired = kRequiredCertificateFields;
    static constexpr CertificateField kFlag = CertificateField::Completato;  // the check box chkCompletato
};

// The first required field the card leaves empty, or nothing when it may be saved. Stored
// texts are trimmed, so a field of blanks counts as empty.
template <typename Layout>
const RequiredCardField<typename Layout::Field>* FirstMissingField(const FixedRecord<Layout>& card) {
    for (const auto& required : CardSaveRules<Layout>::kRequired) {
        if (card.Text(required.field).empty()) return &required;
    }
    return nullptr;
}

}  // namespace brevano
