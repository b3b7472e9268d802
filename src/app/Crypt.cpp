/*
 * Turns a password into hex text and back with an XOR stream whose 16-bit key depends on the bytes
 * already scrambled. EncodePassword and DecodePassword start from the same key and both advance it
 * through NextKey with the scrambled byte, which each side knows, so their key sequences stay in
 * step.
 */
#include "app/Crypt.h"

#include <cstdint>

namespace brevano {
namespace {

// The scrambler's constants belong to the file format: changing them makes stored values
// unreadable.
constexpr std::uint16_t kKeyStart = 0x5A3C;
constexpr std::uint16_t kKeyMultiplier = 0x3E8B;
constexpr std::uint16_t kKeyAddend = 0x1D29;

// The sum is computed as int, where the largest value still fits in 32 bits, and the cast keeps
// the low 16 bits.
constexpr std::uint16_t NextKey(std::uint16_t key, std::uint8_t scrambled) {
    return static_cast<std::uint16_t>((key + scrambled) * kKeyMultiplier + kKeyAddend);
}

std::optional<std::uint8_t> HexDigit(char c) {
    if (c >= '0' && c <= '9') return static_cast<std::uint8_t>(c - '0');
    if (c >= 'A' && c <= 'F') return static_cast<std::uint8_t>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f') return static_cast<std::uint8_t>(c - 'a' + 10);
    return std::nullopt;
}

}  // namespace

std::string EncodePassword(std::u16string_view password) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string stored;
    std::uint16_t key = kKeyStart;
    for (const char16_t character : password) {
        const auto plain = static_cast<std::uint8_t>(character & 0xFF);
        // "AA" gives "1B7D": 0x41 ^ 0x5A is 0x1B, the key becomes 0x3C66, and 0x41 ^ 0x3C is 0x7D.
        const auto scrambled = static_cast<std::uint8_t>(plain ^ (key >> 8));
        stored += kDigits[scrambled >> 4];
        stored += kDigits[scrambled & 0x0F];
        key = NextKey(key, scrambled);
    }
    return stored;
}

std::optional<std::u16string> DecodePassword(std::string_view stored) {
    std::u16string password;
    std::uint16_t key = kKeyStart;
    for (std::size_t i = 0; i + 1 < stored.size(); i += 2) {
        const std::optional<std::uint8_t> high = HexDigit(stored[i]);
        const std::optional<std::uint8_t> low = HexDigit(stored[i + 1]);
        // One bad pair discards the characters decoded so far as well.
        if (!high || !low) return std::nullopt;
        const auto scrambled = static_cast<std::uint8_t>(*high << 4 | *low);
        password += static_cast<char16_t>(scrambled ^ (key >> 8));
        key = NextKey(key, scrambled);
    }
    return password;
}

}  // namespace brevano
