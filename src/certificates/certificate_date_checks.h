// The three dates of a certificate, checked before it is saved so that a mistyped date is
// caught before it reaches paper. The certificate may still be saved as typed. Qt-free.
#pragma once

#include <string>
#include <vector>

#include "core/calendar_date.h"
#include "core/card_save_rules.h"
#include "core/certificate_record.h"

namespace brevano {

// Its question: "Attenzione: ... Salvare comunque il certificato?"
using DateDoubt = ValueDoubt<CertificateField>;

// The doubts about the birth date, the ECG date and the date of issue, in this order, at most
// one for each. An empty date raises none: the required ones are checked before.
std::vector<DateDoubt> CertificateDateDoubts(const TSchedaCertificato& card, const CalendarDate& today);

}  // namespace brevano
