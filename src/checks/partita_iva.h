// The check digit of the Italian VAT number (partita IVA) and the office that issued it.
#pragma once

#include <string_view>

namespace brevano {

inline constexpr int kPartitaIvaLength = 11;

// True when number has 11 characters, all decimal digits, and the 11th is the Luhn check digit
// of the first 10.
bool IsValidPartitaIva(std::string_view number);

// The name of the provincial VAT office with this three-character code (characters 8 to 10 of
// a number); the empty text for a code the table does not hold.
std::string_view UfficioIvaCity(std::string_view code);

}  // namespace brevano
