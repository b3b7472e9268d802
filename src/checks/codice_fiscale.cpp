#include "checks/codice_fiscale.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace brevano {
namespace {

// Both tables are indexed from "0" to "Z"; the seven characters between "9" and "A" count 0.
constexpr char kFirst = '0';
constexpr char kLast = 'Z';
using Table = std::array<std::uint8_t, kLast - kFirst + 1>;

// The published odd-position table: a digit and the letter of the same rank share a value.
constexpr Table kOddValues = {
    1, 0, 5, 7, 9, 13, 15, 17, 19, 21,                                                             // 0..9
    0, 0, 0, 0, 0, 0,  0,                                                                          // : ; < = > ? @
    1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 2, 4, 18, 20, 11, 3, 6, 8, 12, 14, 16, 10, 22, 25, 24, 23,  // A..Z
};

constexpr Table kEvenValues = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9,                                                                  // 0..9
    0, 0, 0, 0, 0, 0, 0,                                                                           // : ; < = > ? @
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25,  // A..Z
};

constexpr std::uint8_t Odd(char c) { return kOddValues[static_cast<std::size_t>(c - kFirst)]; }
static_assert(Odd('0') == 1 && Odd('B') == 0 && Odd('9') == 21 && Odd('K') == 2 && Odd('Z') == 23);
static_assert([] {
    for (char i = 0; i < 10; ++i) {
        if (Odd(static_cast<char>('0' + i)) != Odd(static_cast<char>('A' + i))) return false;
    }
    return true;
}());

// The characters the check letter is computed from.
constexpr std::size_t kBodyLength = kCodFiscLength - 1;

bool InTables(char c) { return c >= kFirst && c <= kLast; }

}  // namespace

std::optional<char> CheckLetter(std::string_view first15) {
    if (first15.size() < kBodyLength) return std::nullopt;
    int sum = 0;
    for (std::size_t i = 0; i < kBodyLength; ++i) {
        const char c = first15[i];
        if (!InTables(c)) return std::nullopt;
        // Index 0 is position 1, an odd position.
        sum += (i % 2 == 0 ? kOddValues : kEvenValues)[static_cast<std::size_t>(c - kFirst)];
    }
    return static_cast<char>('A' + sum % 26);
}

// A character outside the tables (blank, punctuation, small or accented letter) makes the code
// erroneous rather than of the wrong length: no check letter can be computed for it.
bool IsValidCodFisc(std::string_view code) {
    if (code.size() != kCodFiscLength) return false;
    const std::optional<char> check = CheckLetter(code);
    return check && code.back() == *check;
}

bool IsAllDigits(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

std::string UpperCaseAToZ(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

}  // namespace brevano
