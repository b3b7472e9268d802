#include "checks/plain_letters.h"

#include <array>

#include "core/text_codec.h"

namespace brevano {
namespace {

// Each Windows-1252 byte by its plain form; empty for what is no letter or digit.
constexpr std::array<std::string_view, 256> PlainForms() {
    std::array<std::string_view, 256> forms{};
    constexpr std::string_view kCapitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    constexpr std::string_view kDigits = "0123456789";
    for (std::size_t i = 0; i < kCapitals.size(); ++i) {
        forms['A' + i] = kCapitals.substr(i, 1);
        forms['a' + i] = kCapitals.substr(i, 1);
    }
    for (std::size_t i = 0; i < kDigits.size(); ++i) forms['0' + i] = kDigits.substr(i, 1);
    // Latin-1 letters 0xC0 to 0xFF; the two signs among them stay empty.
    constexpr std::array<std::string_view, 32> kLatin1 = {
        "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I",  "I",
        "D", "N", "O", "O", "O", "O", "O",  "",  "O", "U", "U", "U", "U", "Y", "TH", "SS",
    };
    for (std::size_t i = 0; i < kLatin1.size(); ++i) {
        forms[0xC0 + i] = kLatin1[i];
        forms[0xE0 + i] = kLatin1[i];
    }
    forms[0xFF] = "Y";
    forms[0x8A] = forms[0x9A] = "S";   // Š š
    forms[0x8C] = forms[0x9C] = "OE";  // Œ œ
    forms[0x8E] = forms[0x9E] = "Z";   // Ž ž
    forms[0x9F] = "Y";                 // Ÿ
    return forms;
}

constexpr std::array<std::string_view, 256> kPlainForms = PlainForms();

}  // namespace

void AppendPlainCapitals(std::string_view stored, std::string& plain) {
    for (const char c : stored) plain += kPlainForms[static_cast<unsigned char>(c)];
}

std::string PlainCapitals(std::string_view utf8) {
    // The text as the card stores it: a letter the code page lacks has become its base letter.
    std::string plain;
    AppendPlainCapitals(Utf8ToWindows1252(utf8), plain);
    return plain;
}

}  // namespace brevano
