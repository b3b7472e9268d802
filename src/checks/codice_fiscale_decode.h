// What a personal fiscal code says about its holder: the letters of surname and name, the
// birth date, the sex and the birthplace's code.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/calendar_date.h"

namespace brevano {

struct DecodedCodFisc {
    std::string surnameLetters;
    std::string nameLetters;
    // The code holds the year's last two digits; the century is the latest one that puts the
    // birth on or before today (so nobody is older than 100, well within 120).
    CalendarDate birthDate;
    char sex = 'M';
    std::string placeCode;  // omocodia letters back to digits: "H501"
};

// Nothing when the code is not shaped like a personal code: 16 characters, letters and digits
// (or their omocodia letters) where they belong, a month letter, a day of that month (plus 40
// for a woman). The check letter is not looked at.
std::optional<DecodedCodFisc> DecodeCodFisc(std::string_view code, const CalendarDate& today);

}  // namespace brevano
