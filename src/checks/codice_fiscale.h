// The check character of the Italian personal fiscal code (codice fiscale).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brevano {

inline constexpr int kCodFiscLength = 16;

// The check letter of the first 15 characters of a code; nothing when one of them lies
// outside "0".."Z" or there are fewer than 15.
std::optional<char> CheckLetter(std::string_view first15);

// True when the 16th character of a 16-character upper-case code is the check letter computed
// from the first 15; false for any other length and for any character outside "0".."Z".
bool IsValidCodFisc(std::string_view code);

// True when no character lies outside "0".."9" (so true for the empty text).
bool IsAllDigits(std::string_view text);

// The letters a..z become A..Z; every other character stays as it is.
std::string UpperCaseAToZ(std::string_view text);

}  // namespace brevano
