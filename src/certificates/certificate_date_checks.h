// The three dates of a certificate, checked before it is saved so that a mistyped date is
// caught before it reaches paper. The certificate may still be saved as typed. Qt-free.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/calendar_date.h"
#include "core/card_save_rules.h"
#include "core/certificate_record.h"

namespace brevano {

// Why a date is in doubt, as the questions and the renewal register say it.
inline constexpr std::string_view kNotADate = "non è una data reale";
inline constexpr std::string_view kDateAfterToday = "è successiva a oggi";

// Its question: "Attenzione: ... Salvare comunque il certificato?"
using DateDoubt = ValueDoubt<CertificateField>;

// The doubts about the birth date, the ECG date and the date of issue, in this order, at most
// one for each. An empty date raises none: the required ones are checked before. A birth date
// in doubt is no measure for the other two, so a slip in it is said of it alone.
std::vector<DateDoubt> CertificateDateDoubts(const TSchedaCertificato& card, const CalendarDate& today);

}  // namespace brevano
