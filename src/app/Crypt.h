// Unit Crypt: the reversible scramble of the password file's older form. New passwords are
// stored as hashes (password_store.h); this still reads the values older files hold.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brevano {

// Each character's low 8 bits, scrambled with a running 16-bit key, as two capital hex digits.
std::string EncodePassword(std::u16string_view password);

// The characters back from their hex pairs; a lone last digit is ignored. Nothing when a
// pair is not hexadecimal.
std::optional<std::u16string> DecodePassword(std::string_view stored);

}  // namespace brevano
