// Texts reduced to what the fiscal code and the places table compare: plain capital letters.
#pragma once

#include <string>
#include <string_view>

namespace brevano {

// The letters of a UTF-8 text as the card stores it (a letter the code page lacks as its base
// letter: "Ș" -> "S"), as capitals A to Z, accents dropped ("Nicolò" -> "NICOLO"), and its
// digits; blanks, apostrophes, hyphens and every other character are left out.
std::string PlainCapitals(std::string_view utf8);

// The same of a text already stored (Windows-1252 bytes), appended to plain.
void AppendPlainCapitals(std::string_view stored, std::string& plain);

}  // namespace brevano
