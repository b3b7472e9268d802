// Which of the certificate window's fields the practice settings file remembers. Qt-free.
#pragma once

#include <array>

#include "core/certificate_record.h"
#include "core/practice_settings.h"

namespace brevano {

// The field each key of kCertificateWindowSettings fills when the window is shown and is
// written from when it closes.
inline constexpr std::array<CertificateField, kCertificateWindowSettings.size()> kSettingFields = {
    CertificateField::StudioDent, CertificateField::CittaDent,     CertificateField::ProvDent,
    CertificateField::CapDent,    CertificateField::IndirizzoDent, CertificateField::CodFiscDent,
    CertificateField::IvaDent,    CertificateField::TelDent,       CertificateField::Luogo,
    CertificateField::Libero,     CertificateField::Medico,        CertificateField::Codice,
};

}  // namespace brevano
