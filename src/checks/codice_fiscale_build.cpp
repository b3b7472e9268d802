/*
 * Builds a fiscal code from a person's particulars and converts codes to and from their omocodia
 * forms. BuildCodFisc joins the surname, name, date-and-sex and place parts, then appends the
 * check letter; both conversions go through Rewritten, which changes number positions and
 * recomputes that letter.
 */
#include "checks/codice_fiscale_build.h"

#include <cstdio>

#include "checks/codice_fiscale.h"
#include "checks/plain_letters.h"

namespace brevano {
namespace {

constexpr std::size_t kPartLength = 3;
constexpr int kWomanDayOffset = 40;

bool IsVowel(char c) { return std::string_view("AEIOU").find(c) != std::string_view::npos; }

struct Letters {
    std::string consonants;
    std::string vowels;
};

// Characters still outside A to Z after PlainCapitals are skipped, so "D'Amico" gives consonants
// DMC and vowels AIO, each in written order.
Letters LettersOf(std::string_view text) {
    Letters letters;
    for (const char c : PlainCapitals(text)) {
        if (c < 'A' || c > 'Z') continue;
        (IsVowel(c) ? letters.vowels : letters.consonants) += c;
    }
    return letters;
}

// Three X are always added, so even a text without letters yields three characters: "Fo" gives
// FOX.
std::string ThreeLetters(const Letters& letters) {
    std::string part = letters.consonants + letters.vowels + std::string(kPartLength, 'X');
    return part.substr(0, kPartLength);
}

// Replaces the first count omocodia positions (rightmost first) by fix, then recomputes the
// check letter.
template <typename Fix>
std::string Rewritten(std::string_view code, std::size_t count, Fix fix) {
    // Needs a 16-character code, as position 14 is written and the last character replaced; both
    // callers check the length first.
    std::string rewritten(code);
    for (std::size_t i = 0; i < count; ++i) {
        char& c = rewritten[kOmocodiaPositions[i]];
        c = fix(c);
    }
    if (const std::optional<char> check = CheckLetter(rewritten)) rewritten.back() = *check;
    return rewritten;
}

}  // namespace

std::string SurnameLetters(std::string_view surname) { return ThreeLetters(LettersOf(surname)); }

std::string NameLetters(std::string_view name) {
    const Letters letters = LettersOf(name);
    // "Gianfranco" has the consonants GNFRNC and gives GFR; with exactly three, the surname rule
    // applies.
    if (letters.consonants.size() > kPartLength) {
        return {letters.consonants[0], letters.consonants[2], letters.consonants[3]};
    }
    return ThreeLetters(letters);
}

std::string DateAndSexPart(const CalendarDate& birthDate, char sex) {
    // Day 12 becomes 52 for a woman. The month must be 1 to 12, as it indexes kMonthLetters below.
    const int day = birthDate.day + (sex == 'F' ? kWomanDayOffset : 0);
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%02d%c%02d", birthDate.year % 100,
                  kMonthLetters[static_cast<std::size_t>(birthDate.month - 1)], day % 100);
    return text.data();
}

std::string BuildCodFisc(const PersonParticulars& person) {
    // The "?" holds the place of the check letter. With a four-character place code, 15 characters
    // stand before it, just those CheckLetter reads.
    std::string code = SurnameLetters(person.surname) + NameLetters(person.name) +
                       DateAndSexPart(person.birthDate, person.sex) + person.placeCode + "?";
    if (const std::optional<char> check = CheckLetter(code)) code.back() = *check;
    return code;
}

std::array<std::string, 7> OmocodiaVariants(std::string_view code) {
    std::array<std::string, 7> variants;
    if (code.size() != kCodFiscLength) {
        variants.fill(std::string(code));
        return variants;
    }
    for (std::size_t i = 0; i < variants.size(); ++i) {
        // Each variant starts again from the given code: the first turns H501 into H50M, the
        // second into H5LM.
        variants[i] = Rewritten(code, i + 1, [](char c) {
            return c >= '0' && c <= '9' ? kOmocodiaLetters[static_cast<std::size_t>(c - '0')] : c;
        });
    }
    return variants;
}

std::string WithoutOmocodia(std::string_view code) {
    if (code.size() != kCodFiscLength) return std::string(code);
    // Digits are left alone, so a code with some or no letters replaced works too.
    return Rewritten(code, kOmocodiaPositions.size(), [](char c) {
        const std::size_t digit = kOmocodiaLetters.find(c);
        return digit == std::string_view::npos ? c : static_cast<char>('0' + digit);
    });
}

}  // namespace brevano
