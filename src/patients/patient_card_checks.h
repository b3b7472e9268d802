// The patient card's birth date and fiscal code, checked before the card is saved so that a
// mistyped value is caught while the patient is still there. The card may still be saved as
// typed. Qt-free.
#pragma once

#include <string>
#include <vector>

#include "core/calendar_date.h"
#include "core/card_save_rules.h"
#include "core/patient_record.h"

namespace brevano {

// Its question: "Attenzione: ... Salvare comunque la scheda?"
using PatientDoubt = ValueDoubt<PatientField>;

// The doubts about the birth date and the fiscal code, in the card's order, at most one for
// each. An empty value raises none.
std::vector<PatientDoubt> PatientCardDoubts(const TSchedaPaziente& card, const CalendarDate& today);

}  // namespace brevano
