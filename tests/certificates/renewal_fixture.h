// Certificates and patient cards laid into a program folder for the renewal register, with
// dates of issue counted from the test's today (15/12/2026).
#pragma once

#include <string>
#include <vector>

#include "certificates/certificate_fixture.h"
#include "core/calendar_date.h"
#include "core/patient_archive.h"
#include "patients/patient_list_fixture.h"

namespace brevano::test {

inline constexpr CalendarDate kToday{2026, 12, 15};

// The date of issue of a certificate whose last valid day is daysLeft days from today.
inline std::string IssuedFor(int daysLeft) {
    const CalendarDate dayAfterLast = AddDays(AddDays(kToday, daysLeft), 1);
    return FormatShortDate({dayAfterLast.year - 1, dayAfterLast.month, dayAfterLast.day});
}

inline TSchedaCertificato Issued(const std::string& name, const std::string& birth, const std::string& issued) {
    TSchedaCertificato record = SampleRecord(QString::fromStdString(name));
    record.SetText(CertificateField::DataNasc, birth);
    record.SetText(CertificateField::Data, issued);
    return record;
}

struct Telephones {
    std::string preferred;
    std::string mobile;
    std::string home;
    std::string office;
};

inline TSchedaPaziente PatientCard(const std::string& name, const std::string& birth, const Telephones& telephones) {
    TSchedaPaziente card;
    card.SetText(PatientField::Paziente, name);
    card.SetText(PatientField::DataNasc, birth);
    card.SetText(PatientField::Recapito, telephones.preferred);
    card.SetText(PatientField::TelCel, telephones.mobile);
    card.SetText(PatientField::TelCasa, telephones.home);
    card.SetText(PatientField::TelUff, telephones.office);
    card.SetText(PatientField::CodFisc, "RSSMRA80A01H501U");
    return card;
}

}  // namespace brevano::test
