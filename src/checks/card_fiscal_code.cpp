/*
 * Turns a patient card's typed texts into a fiscal code, or checks a given code against them, and
 * words the outcome in Italian. Both ways cut the surname-and-name text into words without knowing
 * where the surname ends, so each possible cut is tried. The birth date has to be settled before
 * the place, because the table is asked about places on that date. ComputeCardCodFisc gathers
 * problems and builds a code when there are none; CompareCodFiscWithCard returns disagreements,
 * which DisagreementLine turns into sentences. A disagreement carries the Place pointers the table
 * handed out, so it must be worded while they are still valid.
 */
#include "checks/card_fiscal_code.h"

#include <algorithm>
#include <array>

#include "checks/codice_fiscale_build.h"
#include "checks/codice_fiscale_decode.h"
#include "checks/plain_letters.h"
#include "core/text_codec.h"

namespace brevano {
namespace {

// The cast keeps UTF-8 bytes from 128 up out of the blanks: where char is signed they are
// negative, and an accented letter would split a word in two.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }

constexpr std::string_view kAbroad = "EE";
constexpr std::string_view kAbroadHint = "Per i nati all'estero indicare lo Stato di nascita e la provincia EE.";

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsBlank(text[i])) ++i;
        const std::size_t start = i;
        while (i < text.size() && !IsBlank(text[i])) ++i;
        // After trailing blanks i stands at the end with nothing read, so the test keeps an empty
        // word out: " De  Rossi " gives "De" and "Rossi".
        if (i > start) words.emplace_back(text.substr(start, i - start));
    }
    return words;
}

std::string Trimmed(std::string_view text) { return std::string(TrimBlanks(text)); }

// Takes the half-open range from..to, so from == to gives the empty text that PossibleSplits reads
// as "no name".
std::string Joined(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
    std::string joined;
    for (std::size_t i = from; i < to; ++i) joined += (joined.empty() ? "" : " ") + words[i];
    return joined;
}

// An empty text and a wrong one both give nothing; callers look at the trimmed text first to tell
// a missing sex from an invalid one.
std::optional<char> SexOf(std::string_view text) {
    const std::string sex = PlainCapitals(text);
    if (sex == "M" || sex == "F") return sex.front();
    return std::nullopt;
}

// "Castelnuovo (TN)", or the name alone without a province.
std::string TypedPlace(const CardParticulars& card) {
    const std::string province = Trimmed(card.provNasc);
    return Trimmed(card.comuneNasc) + (province.empty() ? "" : " (" + province + ")");
}

// Adds nothing for a place without limits. words.to brings its own leading blank, while the other
// two get theirs here: a start alone gives " dal 08/04/1959", an end alone " fino al " and the
// date.
void AppendPeriod(const Place& place, const PeriodWords& words, std::string& out) {
    if (place.validFrom) {
        out += " " + std::string(words.from) + FormatShortDate(*place.validFrom);
        if (place.validTo) out += std::string(words.to) + FormatShortDate(*place.validTo);
    } else if (place.validTo) {
        out += " " + std::string(words.onlyTo) + FormatShortDate(*place.validTo);
    }
}

// The problem of the card's place, as a line of the card command's warning.
std::string PlaceProblem(const PlaceLookup& found, const CardParticulars& card) {
    switch (found.outcome) {
    case LookupOutcome::Ambiguous:
        return "Comune di nascita da precisare con la provincia: " + TypedPlace(card) + " (possibili: " +
               ShownCandidates(found.candidates, kItalianPeriod) + ")";
    case LookupOutcome::OtherTime:
        return "Comune di nascita non esistente con questo nome alla data di nascita: " + TypedPlace(card) +
               " (esistente: " + ShownCandidates(found.candidates, kItalianPeriod) + ")";
    case LookupOutcome::OtherProvince:
        return "Comune di nascita non trovato nella provincia indicata alla data di nascita: " + TypedPlace(card) +
               " (con questo nome: " + ShownCandidates(found.candidates, kItalianPeriod) + ")";
    // The caller comes here when the lookup gave no place, so in practice this is NotFound, worded
    // by the general line below.
    case LookupOutcome::Found:
    case LookupOutcome::NotFound:
        break;
    }
    return "Comune di nascita non trovato alla data di nascita: " + TypedPlace(card);
}

bool AmongCandidates(const std::string& code, const PlaceLookup& found) {
    return std::ranges::any_of(found.candidates, [&](const Place* place) { return place->code == code; });
}

// The code's place against the card's, on the birth date: at most one disagreement.
std::optional<Disagreement> ComparePlace(const std::string& code, const CardParticulars& card,
                                         const CalendarDate& birthDate, const PlacesTable& places) {
    const Place* codePlace = places.FindByCode(code, birthDate);
    // The code names no place on that date: either the table does not know it at all, or it knows
    // it for other periods.
    if (!codePlace) {
        const Place* latest = places.Latest(code);
        if (!latest) return Disagreement{Particular::UnknownPlaceCode, code, {}};
        std::vector<const Place*> periods = places.WithCode(code);
        // Entries with other set are left out of the periods shown.
        std::erase_if(periods, [](const Place* place) { return place->other; });
        // Here onCard holds the birth date rather than a place, which is what the PlaceNotInUse
        // sentence prints in its second brackets.
        return Disagreement{Particular::PlaceNotInUse, ShownPlaceAndCode(*latest), FormatShortDate(birthDate),
                            LookupOutcome::OtherTime, periods};
    }
    const PlaceLookup found = places.FindPlace(card.comuneNasc, card.provNasc, birthDate);
    if (found.outcome == LookupOutcome::Found) {
        // Codes are compared, not names, so a card place written differently agrees as long as the
        // table resolves it to the same code.
        if (found.place->code == code) return std::nullopt;
        return Disagreement{Particular::Birthplace, ShownPlaceAndCode(*codePlace), ShownPlaceAndCode(*found.place)};
    }
    if (found.outcome == LookupOutcome::Ambiguous) {
        // The code itself settles an ambiguous card: being one of the possible places is enough to
        // agree.
        if (AmongCandidates(code, found)) return std::nullopt;
        return Disagreement{Particular::Birthplace, ShownPlaceAndCode(*codePlace), TypedPlace(card)};
    }
    // The card's place could not be resolved, which is not the same as contradicting the code; the
    // outcome and candidates go along so that DisagreementLine can say why.
    return Disagreement{Particular::CardPlace, ShownPlaceAndCode(*codePlace), TypedPlace(card), found.outcome,
                        found.candidates};
}

// The letters of the card's surname and name, with the surname taking the first words.
struct NameParts {
    std::string surname;
    std::string name;  // empty when the card holds one word only
};

// words must not be empty, since the loop runs at least once and reads words[0]. One word gives a
// single split with an empty name; three words give two splits, with a surname of one and then of
// two words.
std::vector<NameParts> PossibleSplits(const std::vector<std::string>& words) {
    std::vector<NameParts> splits;
    for (std::size_t k = 1; k < std::max<std::size_t>(words.size(), 2); ++k) {
        const std::string name = Joined(words, k, words.size());
        // NameLetters would pad an empty name to "XXX", which would then be compared as if the
        // card held a name.
        splits.push_back({SurnameLetters(Joined(words, 0, k)), name.empty() ? std::string() : NameLetters(name)});
    }
    return splits;
}

// Tries every split and reports the one that disagrees least, so a card agrees if any split fits.
// For "DE LUCA ANNA" the splits give DEX LNN and DLC NNA; a code starting DLCNNA matches the
// second and nothing is added.
void CompareLetters(const DecodedCodFisc& decoded, const std::vector<std::string>& words,
                    std::vector<Disagreement>& found) {
    std::vector<Disagreement> fewest;
    bool first = true;
    for (const NameParts& split : PossibleSplits(words)) {
        std::vector<Disagreement> these;
        if (split.surname != decoded.surnameLetters)
            these.push_back({Particular::SurnameLetters, decoded.surnameLetters, split.surname});
        if (!split.name.empty() && split.name != decoded.nameLetters)
            these.push_back({Particular::NameLetters, decoded.nameLetters, split.name});
        // The flag is needed because fewest starts empty and would otherwise pass for a perfect
        // match. On a tie the earlier split, with the shorter surname, stays.
        if (first || these.size() < fewest.size()) fewest = std::move(these);
        first = false;
    }
    found.insert(found.end(), fewest.begin(), fewest.end());
}

// A sentence is built as before, the code's value, between, the card's value and a closing ").".
struct LineWords {
    Particular particular;
    std::string_view before;
    std::string_view between;
};

// Holds the particulars whose sentence sets the two values side by side; the others are worded in
// the switch of DisagreementLine.
constexpr std::array<LineWords, 5> kLines = {{
    {Particular::BirthDate, "La data di nascita del codice (", ") è diversa da quella della scheda ("},
    {Particular::Sex, "Il sesso del codice (", ") è diverso da quello della scheda ("},
    {Particular::Birthplace, "Il luogo di nascita del codice (", ") è diverso da quello della scheda ("},
    {Particular::SurnameLetters, "Le lettere del cognome del codice (", ") sono diverse da quelle della scheda ("},
    {Particular::NameLetters, "Le lettere del nome del codice (", ") sono diverse da quelle della scheda ("},
}};

}  // namespace

CardCodeComputation ComputeCardCodFisc(const CardParticulars& card, const PlacesTable& places) {
    CardCodeComputation result;
    // Problems are collected to the end instead of stopping at the first, so the warning lists
    // them together.
    std::vector<std::string>& problems = result.problems;
    const std::vector<std::string> words = Words(card.paziente);
    if (words.empty()) problems.emplace_back("Cognome e nome mancanti");
    if (words.size() == 1) problems.push_back("Nome mancante dopo il cognome: " + words.front());

    const std::string typedDate = Trimmed(card.dataNasc);
    const std::optional<CalendarDate> birthDate = ParseShortDate(typedDate);
    if (typedDate.empty()) {
        problems.emplace_back("Data di nascita mancante");
    } else if (!birthDate) {
        problems.push_back("Data di nascita non valida: " + typedDate);
    }

    const std::string typedSex = Trimmed(card.sesso);
    const std::optional<char> sex = SexOf(typedSex);
    if (typedSex.empty()) {
        problems.emplace_back("Sesso mancante");
    } else if (!sex) {
        problems.push_back("Sesso non valido (M o F): " + typedSex);
    }

    const Place* place = nullptr;
    if (Trimmed(card.comuneNasc).empty()) {
        // Without a readable date the place cannot be looked up; the date has already been
        // reported, so the place is left unjudged.
        problems.emplace_back("Comune di nascita mancante");
    } else if (birthDate) {
        const PlaceLookup found = places.FindPlace(card.comuneNasc, card.provNasc, *birthDate);
        place = found.place;
        if (!place) {
            problems.push_back(PlaceProblem(found, card));
            // A foreign town instead of its state: the code names the state.
            if (PlainCapitals(card.provNasc) == kAbroad) problems.emplace_back(kAbroadHint);
        }
    }

    // Past this point there are at least two words, and birthDate, sex and place all hold a value,
    // because each absence added a problem. The dereferences below rely on it, so a new check must
    // keep reporting what it leaves unset.
    if (!problems.empty()) return result;
    // Stops before the last word, so the name is never empty. "DE LUCA ANNA" gives two splits,
    // whose codes start DEXLNN and DLCNNA; as they differ, code stays empty and both are returned.
    for (std::size_t k = 1; k < words.size(); ++k) {
        NameSplit split{Joined(words, 0, k), Joined(words, k, words.size()), {}};
        split.code = BuildCodFisc({split.surname, split.name, *birthDate, *sex, place->code});
        result.splits.push_back(std::move(split));
    }
    // With two words there is one split and this holds at once. With more, the cut does not matter
    // if all of them lead to the same code, and the choice is dropped.
    const bool oneCode = std::ranges::all_of(
        result.splits, [&](const NameSplit& split) { return split.code == result.splits.front().code; });
    if (oneCode) {
        result.code = result.splits.front().code;
        result.splits.clear();
    }
    return result;
}

std::vector<Disagreement> CompareCodFiscWithCard(std::string_view code, const CardParticulars& card,
                                                 const PlacesTable& places, const CalendarDate& today) {
    const std::vector<std::string> words = Words(card.paziente);
    // The province is not counted, as it is not compared without a municipality.
    const bool anything = !words.empty() || !Trimmed(card.dataNasc).empty() || !Trimmed(card.sesso).empty() ||
                          !Trimmed(card.comuneNasc).empty();
    std::optional<DecodedCodFisc> decoded = DecodeCodFisc(code, today);
    if (!decoded) {
        if (!anything) return {};
        // Nothing can be read from a code that does not decode, so this entry stands alone.
        return {{Particular::Shape, std::string(code), {}}};
    }

    std::vector<Disagreement> found;
    // Starts as the code's date and gives way to the card's when that is readable, so the place
    // can be checked even if the card has no date.
    CalendarDate birthDate = decoded->birthDate;
    const std::string typedDate = Trimmed(card.dataNasc);
    const std::optional<CalendarDate> cardDate = ParseShortDate(typedDate);
    if (!typedDate.empty() && !cardDate) found.push_back({Particular::UnreadableBirthDate, {}, typedDate});
    if (cardDate) {
        // Two digits of the year: the card's century is the better guess when they agree.
        if (cardDate->year % 100 == birthDate.year % 100) birthDate.year = cardDate->year;
        if (*cardDate != birthDate) {
            found.push_back({Particular::BirthDate, FormatShortDate(birthDate), FormatShortDate(*cardDate)});
        }
        // Even when the dates disagree, the place below is looked up on the card's date.
        birthDate = *cardDate;
    }
    const std::string typedSex = Trimmed(card.sesso);
    const std::optional<char> sex = SexOf(typedSex);
    // An unreadable value gets its own entry and is not also reported as different from the
    // code's.
    if (!typedSex.empty() && !sex) found.push_back({Particular::UnreadableSex, {}, typedSex});
    if (sex && *sex != decoded->sex) {
        found.push_back({Particular::Sex, std::string(1, decoded->sex), std::string(1, *sex)});
    }
    if (!Trimmed(card.comuneNasc).empty()) {
        if (std::optional<Disagreement> place = ComparePlace(decoded->placeCode, card, birthDate, places))
            found.push_back(std::move(*place));
    }
    // The guard is required: PossibleSplits cannot take an empty list.
    if (!words.empty()) CompareLetters(*decoded, words, found);
    return found;
}

std::string DisagreementLine(const Disagreement& d) {
    // Looks for the common sentence form first; the particulars not in kLines fall through to the
    // switch.
    const auto words = std::ranges::find(kLines, d.particular, &LineWords::particular);
    if (words != kLines.end())
        return std::string(words->before) + d.inCode + std::string(words->between) + d.onCard + ").";
    switch (d.particular) {
    case Particular::Shape:
        return "Il codice non ha la struttura di un codice fiscale personale: data, sesso e luogo di nascita non si "
               "possono leggere.";
    case Particular::UnknownPlaceCode:
        return "Il codice del luogo di nascita (" + d.inCode + ") non è nell'elenco dei comuni e degli stati esteri.";
    case Particular::PlaceNotInUse:
        return "Il luogo di nascita del codice (" + d.inCode + ") non aveva quel codice alla data di nascita (" +
               d.onCard + "): " + ShownCandidates(d.candidates, kItalianPeriod) + ".";
    case Particular::CardPlace:
        switch (d.outcome) {
        case LookupOutcome::OtherTime:
            return "Il luogo di nascita della scheda (" + d.onCard +
                   ") non esisteva con questo nome alla data di nascita: " +
                   ShownCandidates(d.candidates, kItalianPeriod) + ".";
        case LookupOutcome::OtherProvince:
            return "Il luogo di nascita della scheda (" + d.onCard +
                   ") non è in quella provincia alla data di nascita; con questo nome: " +
                   ShownCandidates(d.candidates, kItalianPeriod) + ".";
        // NotFound arrives here: there are no other places to list, so the code's place is named
        // instead.
        default:
            return "Il luogo di nascita della scheda (" + d.onCard +
                   ") non è nell'elenco alla data di nascita; quello del codice è " + d.inCode + ".";
        }
    case Particular::UnreadableBirthDate:
        return "La data di nascita della scheda (" + d.onCard +
               ") non è una data gg/mm/aaaa: non si può confrontare con quella del codice.";
    case Particular::UnreadableSex:
        return "Il sesso della scheda (" + d.onCard + ") non è né M né F: non si può confrontare con quello del codice.";
    // Reached by none of the particulars in kLines, which have returned above.
    default:
        return {};
    }
}

std::string ShownPlace(const Place& place) { return place.name + " (" + place.province + ")"; }

std::string ShownPlaceAndCode(const Place& place) { return ShownPlace(place) + " " + place.code; }

// Separates places with ", " and puts each period straight after its place; an empty list gives an
// empty text.
std::string ShownCandidates(const std::vector<const Place*>& candidates, const PeriodWords& words) {
    std::string shown;
    for (const Place* place : candidates) {
        if (!shown.empty()) shown += ", ";
        shown += ShownPlaceAndCode(*place);
        AppendPeriod(*place, words, shown);
    }
    return shown;
}

}  // namespace brevano
