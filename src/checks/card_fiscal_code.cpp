#include "checks/card_fiscal_code.h"

#include <algorithm>
#include <array>

#include "checks/codice_fiscale_build.h"
#include "checks/codice_fiscale_decode.h"
#include "checks/plain_letters.h"
#include "core/text_codec.h"

namespace brevano {
namespace {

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
        if (i > start) words.emplace_back(text.substr(start, i - start));
    }
    return words;
}

std::string Trimmed(std::string_view text) { return std::string(TrimBlanks(text)); }

std::string Joined(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
    std::string joined;
    for (std::size_t i = from; i < to; ++i) joined += (joined.empty() ? "" : " ") + words[i];
    return joined;
}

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

std::string ShownPlace(const Place& place) { return place.name + ", " + place.province; }

std::string CardPlace(const CardParticulars& card) {
    const std::string province = Trimmed(card.provNasc);
    return Trimmed(card.comuneNasc) + (province.empty() ? "" : ", " + province);
}

// The place of the code as the warning names it, valid on the birth date when one is.
std::string CodePlace(const std::string& code, const CalendarDate& birthDate, const PlacesTable& places) {
    if (const Place* place = places.FindByCode(code, birthDate)) return ShownPlace(*place);
    const std::vector<const Place*> any = places.WithCode(code);
    return any.empty() ? "codice " + code + " non in elenco" : ShownPlace(*any.front());
}

bool SamePlace(const std::string& code, const CardParticulars& card, const CalendarDate& birthDate,
               const PlacesTable& places) {
    const NameLookup found = places.FindByName(card.comuneNasc, Trimmed(card.provNasc), birthDate);
    if (found.place) return found.place->code == code;
    // A name the table cannot place on that date: the code's place must at least bear it.
    const std::string typed = PlainCapitals(card.comuneNasc);
    const std::vector<const Place*> withCode = places.WithCode(code);
    return std::ranges::any_of(withCode, [&](const Place* place) { return PlainCapitals(place->name) == typed; });
}

// The letters of the card's surname and name, with the surname taking the first words.
struct NameParts {
    std::string surname;
    std::string name;  // empty when the card holds one word only
};

std::vector<NameParts> PossibleSplits(const std::vector<std::string>& words) {
    std::vector<NameParts> splits;
    for (std::size_t k = 1; k < std::max<std::size_t>(words.size(), 2); ++k) {
        const std::string name = Joined(words, k, words.size());
        splits.push_back({SurnameLetters(Joined(words, 0, k)), name.empty() ? std::string() : NameLetters(name)});
    }
    return splits;
}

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
        if (first || these.size() < fewest.size()) fewest = std::move(these);
        first = false;
    }
    found.insert(found.end(), fewest.begin(), fewest.end());
}

struct LineWords {
    Particular particular;
    std::string_view before;
    std::string_view between;
};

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
        problems.emplace_back("Comune di nascita mancante");
    } else if (birthDate) {
        const NameLookup found = places.FindByName(card.comuneNasc, Trimmed(card.provNasc), *birthDate);
        place = found.place;
        if (found.ambiguous) {
            problems.push_back("Comune di nascita da precisare con la provincia: " + TypedPlace(card));
        } else if (!place) {
            problems.push_back("Comune di nascita non trovato alla data di nascita: " + TypedPlace(card));
            // A foreign town instead of its state: the code names the state.
            if (PlainCapitals(card.provNasc) == kAbroad) problems.emplace_back(kAbroadHint);
        }
    }

    if (problems.empty()) {
        result.code = BuildCodFisc({words.front(), Joined(words, 1, words.size()), *birthDate, *sex, place->code});
    }
    return result;
}

std::vector<Disagreement> CompareCodFiscWithCard(std::string_view code, const CardParticulars& card,
                                                 const PlacesTable& places, const CalendarDate& today) {
    const std::vector<std::string> words = Words(card.paziente);
    const bool anything = !words.empty() || !Trimmed(card.dataNasc).empty() || !Trimmed(card.sesso).empty() ||
                          !Trimmed(card.comuneNasc).empty();
    std::optional<DecodedCodFisc> decoded = DecodeCodFisc(code, today);
    if (!decoded) {
        if (!anything) return {};
        return {{Particular::Shape, std::string(code), {}}};
    }

    std::vector<Disagreement> found;
    CalendarDate birthDate = decoded->birthDate;
    if (const std::optional<CalendarDate> cardDate = ParseShortDate(card.dataNasc)) {
        // Two digits of the year: the card's century is the better guess when they agree.
        if (cardDate->year % 100 == birthDate.year % 100) birthDate.year = cardDate->year;
        if (*cardDate != birthDate) {
            found.push_back({Particular::BirthDate, FormatShortDate(birthDate), FormatShortDate(*cardDate)});
        }
        birthDate = *cardDate;
    }
    if (const std::optional<char> sex = SexOf(card.sesso); sex && *sex != decoded->sex) {
        found.push_back({Particular::Sex, std::string(1, decoded->sex), std::string(1, *sex)});
    }
    if (!Trimmed(card.comuneNasc).empty() && !SamePlace(decoded->placeCode, card, birthDate, places)) {
        found.push_back({Particular::Birthplace, CodePlace(decoded->placeCode, decoded->birthDate, places),
                         CardPlace(card)});
    }
    if (!words.empty()) CompareLetters(*decoded, words, found);
    return found;
}

std::string DisagreementLine(const Disagreement& disagreement) {
    if (disagreement.particular == Particular::Shape) {
        return "Il codice non ha la struttura di un codice fiscale personale: data, sesso e luogo di nascita non si "
               "possono leggere.";
    }
    const auto words = std::ranges::find(kLines, disagreement.particular, &LineWords::particular);
    return std::string(words->before) + disagreement.inCode + std::string(words->between) + disagreement.onCard + ").";
}

}  // namespace brevano
