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
    std::string paziente;    // surname and name: the surname the first word or words, the name the rest
    std::string dataNasc;    // "dd/mm/yyyy", as every date of the program
    std::string sesso;       // "M" or "F"
    std::string comuneNasc;  // a municipality, or a foreign state with province "EE"
    std::string provNasc;
};

// One way of reading the card's surname and name, and the code it gives.
struct NameSplit {
    std::string surname;
    std::string name;
    std::string code;
};

// The code, or each missing or unknown particular as a line of the card's warning. When the
// card's words split into surname and name in more than one way giving different codes, code
// is empty and splits holds each way, the first word alone as surname first.
struct CardCodeComputation {
    std::optional<std::string> code;
    std::vector<std::string> problems;
    std::vector<NameSplit> splits;
};
CardCodeComputation ComputeCardCodFisc(const CardParticulars& card, const PlacesTable& places);

enum class Particular {
    Shape,
    BirthDate,
    Sex,
    Birthplace,        // the code's place is not the card's
    UnknownPlaceCode,  // the code's place is in no list
    PlaceNotInUse,     // the code's place did not bear that code on the birth date
    CardPlace,         // the card's place cannot be found on the birth date: onCard says why
    UnreadableBirthDate,
    UnreadableSex,
    SurnameLetters,
    NameLetters,
};

// What the code says and what the card says about one particular (UTF-8, ready to show); for
// the card's place, how the lookup failed and the places it found instead.
struct Disagreement {
    Particular particular;
    std::string inCode;
    std::string onCard;
    LookupOutcome outcome = LookupOutcome::NotFound;
    std::vector<const Place*> candidates{};
};

// Each particular the card fills in and the code contradicts. A particular the card leaves
// empty is not compared, one it holds unreadably is a disagreement of its own; a surname of
// several words may take any of them before the name. The code's place must bear its code on
// the birth date and be the card's place (by any name it bore then). A code that is not shaped like a personal one gives the single Shape entry
// (when the card has anything to compare). code: upper case.
std::vector<Disagreement> CompareCodFiscWithCard(std::string_view code, const CardParticulars& card,
                                                 const PlacesTable& places, const CalendarDate& today);

// The Italian line of the card's consistency warning for one disagreement.
std::string DisagreementLine(const Disagreement& disagreement);

// A place as messages name it: "Samone (TO)"; with its code: "Samone (TO) H753".
std::string ShownPlace(const Place& place);
std::string ShownPlaceAndCode(const Place& place);

// The words a list of places with their periods is written in.
struct PeriodWords {
    std::string_view from;     // "dal "
    std::string_view to;       // " al "
    std::string_view onlyTo;   // "fino al "
};
inline constexpr PeriodWords kItalianPeriod{"dal ", " al ", "fino al "};
inline constexpr PeriodWords kEnglishPeriod{"from ", " to ", "until "};
// "Palau (SS) G258 dal 08/04/1959, Palau (EE) Z734"
std::string ShownCandidates(const std::vector<const Place*>& candidates, const PeriodWords& words);

}  // namespace brevano
