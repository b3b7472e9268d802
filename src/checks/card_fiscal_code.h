// The fiscal code and the particulars a patient card holds: the code computed from them, and
// where a code and the card disagree.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "checks/places_table.h"
#include "core/calendar_date.h"

namespace brevano {

// The card's texts as typed (UTF-8).
struct CardParticulars {
    std::string paziente;    // surname and name: the surname is the first word, the name the rest
    std::string dataNasc;    // "dd/mm/yyyy"
    std::string sesso;       // "M" or "F"
    std::string comuneNasc;  // a municipality, or a foreign state with province "EE"
    std::string provNasc;
};

// The code, or each missing or unknown particular as a line of the card's warning.
struct CardCodeComputation {
    std::optional<std::string> code;
    std::vector<std::string> problems;
};
CardCodeComputation ComputeCardCodFisc(const CardParticulars& card, const PlacesTable& places);

enum class Particular { Shape, BirthDate, Sex, Birthplace, SurnameLetters, NameLetters };

// What the code says and what the card says about one particular (UTF-8, ready to show).
struct Disagreement {
    Particular particular;
    std::string inCode;
    std::string onCard;
};

// Each particular the card fills in and the code contradicts. A particular the card leaves
// empty (or holds unreadably) is not compared; a surname of several words may take any of them
// before the name. A code that is not shaped like a personal one gives the single Shape entry
// (when the card has anything to compare). code: upper case.
std::vector<Disagreement> CompareCodFiscWithCard(std::string_view code, const CardParticulars& card,
                                                 const PlacesTable& places, const CalendarDate& today);

// The Italian line of the card's consistency warning for one disagreement.
std::string DisagreementLine(const Disagreement& disagreement);

}  // namespace brevano
