// The access password in "unins000.dll" (an INI text, section "Accesso", key "Valore").
// New values are salted Argon2id hashes; a scrambled value of an older file is still
// accepted and replaced by a hash at the first successful login.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/ini_document.h"

namespace brevano {

inline constexpr std::string_view kPasswordFileName = "unins000.dll";

// Letters a to z upper-cased (no other letter), blanks trimmed at both ends; UTF-8.
std::string NormalizePassword(std::string_view typed);

enum class PasswordCheck { Match, Mismatch, ReadFailure };

enum class LegacyUpgrade { Yes, No };

// Compares the typed password, normalized, with the stored one. A missing file or key is an
// empty stored password, which nothing typed matches.
PasswordCheck CheckPassword(const std::filesystem::path& programFolder, std::string_view typed,
                            LegacyUpgrade upgrade);

enum class StoredForm { Hash, Scrambled };

struct StoredPassword {
    StoredForm form;
    // The hash as stored, or the scrambled password unscrambled (UTF-8, trimmed).
    std::string text;
};

// The password a password file holds; a missing key is an empty scrambled value. Nothing when
// the value is neither a hash the program accepts nor a scrambled value.
std::optional<StoredPassword> ReadStoredPassword(const IniDocument& file);

// Stores the normalized password as a hash; every other line of the file stays as it was.
bool StorePassword(const std::filesystem::path& programFolder, std::string_view password);

// The password file's contents for a new installation: the normalized password as a hash, so
// the file needs no rewriting at the first login (a read-only folder would forbid it).
std::optional<std::string> InitialPasswordFile(std::string_view password);

}  // namespace brevano
