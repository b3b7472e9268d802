// What the certificate window requires before saving, and which of its fields the practice
// settings file remembers. Qt-free.
#pragma once

#include <array>
#include <string_view>

#include "core/certificate_record.h"
#include "core/practice_settings.h"

namespace brevano {

// Checked by the save in this order; the first empty one stops it.
struct RequiredCertificateField {
    CertificateField field;
    std::string_view warning;
};

inline constexpr std::array<RequiredCertificateField, 14> kRequiredCertificateFields = {{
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

// The first required field the card leaves empty, or nothing when it may be saved. The
// card's texts are already trimmed, so a field of blanks counts as empty.
const RequiredCertificateField* FirstMissingField(const TSchedaCertificato& card);

// The field each key of kCertificateWindowSettings fills when the window is shown and is
// written from when it closes.
inline constexpr std::array<CertificateField, kCertificateWindowSettings.size()> kSettingFields = {
    CertificateField::StudioDent, CertificateField::CittaDent,     CertificateField::ProvDent,
    CertificateField::CapDent,    CertificateField::IndirizzoDent, CertificateField::CodFiscDent,
    CertificateField::IvaDent,    CertificateField::TelDent,       CertificateField::Luogo,
    CertificateField::Libero,     CertificateField::Medico,        CertificateField::Codice,
};

}  // namespace brevano
