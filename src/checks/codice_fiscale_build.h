// A personal fiscal code computed from the particulars, and the variants the tax office gives
// when two people would get the same code (omocodia).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/calendar_date.h"

namespace brevano {

struct PersonParticulars {
    std::string surname;  // UTF-8, as written: accents, blanks and apostrophes allowed
    std::string name;
    CalendarDate birthDate;
    char sex = 'M';          // 'M' or 'F'
    std::string placeCode;  // the birthplace's cadastral code, "H501"
};

// January to December.
inline constexpr std::string_view kMonthLetters = "ABCDEHLMPRST";

// The three letters of a surname: its consonants, then its vowels, then X, the first three.
std::string SurnameLetters(std::string_view surname);
// The three letters of a name: as for a surname, except that of four or more consonants the
// first, third and fourth are taken.
std::string NameLetters(std::string_view name);
// Year, month letter and day (40 more for a woman): "81D52".
std::string DateAndSexPart(const CalendarDate& birthDate, char sex);

// The 16 characters of the code.
std::string BuildCodFisc(const PersonParticulars& person);

// The digits that omocodia replaces, rightmost first, and the letters that stand for 0 to 9.
inline constexpr std::array<std::size_t, 7> kOmocodiaPositions = {14, 13, 12, 10, 9, 7, 6};
inline constexpr std::string_view kOmocodiaLetters = "LMNPQRSTUV";

// The seven codes the tax office gives in turn to the same particulars, each replacing one
// digit more, from the right, with its letter; the check letter recomputed. code: a code of
// 16 characters with digits in the number positions (any other length comes back seven times
// as it is).
std::array<std::string, 7> OmocodiaVariants(std::string_view code);

// The code with every omocodia letter back to its digit and the check letter recomputed; a code
// of another length comes back as it is.
std::string WithoutOmocodia(std::string_view code);

}  // namespace brevano
