/*
 * Turns a password into a stored Argon2id hash and checks typed ones against it. Hashing and
 * checking both go through NormalizePassword, so what is stored and what is compared have the same
 * form. A check loads the INI file, has ReadStoredPassword tell a hash from a scrambled value,
 * then compares accordingly; a scrambled match can go on to StorePassword, which writes a hash in
 * its place. Costs read from the file are bounded before libsodium verifies with them.
 */
#include "app/password_store.h"

#include <sodium.h>

#include <charconv>
#include <optional>
#include <system_error>

#include "app/Crypt.h"
#include "core/file_replacer.h"
#include "core/ini_document.h"
#include "core/text_codec.h"

namespace brevano {
namespace {

constexpr std::string_view kSection = "Accesso";
constexpr std::string_view kKey = "Valore";
constexpr std::string_view kHashPrefix = "$argon2id$";

std::filesystem::path PasswordFilePath(const std::filesystem::path& programFolder) {
    return programFolder / kPasswordFileName;
}

// Nothing when the file exists but cannot be read.
std::optional<IniDocument> LoadPasswordFile(const std::filesystem::path& programFolder) {
    const std::filesystem::path path = PasswordFilePath(programFolder);
    if (const std::optional<std::string> bytes = ReadWholeFile(path)) return IniDocument::Parse(*bytes);
    std::error_code error;
    // exists() returns false when the lookup itself fails, so the error is tested too. Only a file
    // known to be absent counts as an empty document; otherwise CheckPassword reports ReadFailure.
    if (std::filesystem::exists(path, error) || error) return std::nullopt;
    return IniDocument();
}

bool SodiumReady() {
    // The static runs sodium_init once, and its outcome, failure included, holds for the rest of
    // the process. A library already initialized returns 1, hence the test for >= 0.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// The costs a hash names, far above what we write: beyond them a damaged or hostile file
// would freeze the login or exhaust memory.
constexpr std::uint64_t kMaxMemoryKiB = 1024 * 1024;
constexpr std::uint64_t kMaxPasses = 10;
constexpr std::uint64_t kMaxLanes = 8;

// "name=number" then separator at the front of text, the number at most max; text then
// goes past them.
bool TakeCost(std::string_view& text, std::string_view name, std::uint64_t max, char separator) {
    if (!text.starts_with(name) || text.size() <= name.size() || text[name.size()] != '=') return false;
    text.remove_prefix(name.size() + 1);
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reports an overflowing number as an error, and end is compared with the end of
    // the text before *end is read. With name "m" and separator ',', "m=65536,t=2,p=1$" becomes
    // "t=2,p=1$".
    if (error != std::errc() || value > max || end == text.data() + text.size() || *end != separator) return false;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()) + 1);
    return true;
}

// "$argon2id$v=19$m=65536,t=2,p=1$salt$hash": costs within reach.
bool HasBoundedCost(std::string_view stored) {
    const std::size_t start = stored.find("$m=");
    if (start == std::string_view::npos) return false;
    std::string_view costs = stored.substr(start + 1);
    // Each call starts where the one before stopped, so the costs must come in the order m, t, p;
    // a missing or reordered one is refused.
    return TakeCost(costs, "m", kMaxMemoryKiB, ',') && TakeCost(costs, "t", kMaxPasses, ',') &&
           TakeCost(costs, "p", kMaxLanes, '$');
}

bool IsValidHash(const std::string& stored) {
    // The rehash test parses the string without hashing: -1 means malformed, 0 or 1 a valid hash
    // with the same or other costs. Accepting 1 keeps hashes with other costs usable.
    return stored.starts_with(kHashPrefix) && HasBoundedCost(stored) && SodiumReady() &&
           crypto_pwhash_str_needs_rehash(stored.c_str(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                          crypto_pwhash_MEMLIMIT_INTERACTIVE) >= 0;
}

// The scramble keeps code points up to 255: Latin-1.
std::string Latin1ToUtf8(std::u16string_view text) {
    std::string utf8;
    for (const char16_t c : text) {
        if (c < 0x80) {
            utf8 += static_cast<char>(c);
        } else {
            // Two bytes suffice for these code points: U+00E9 gives 0xC0 | 3 = 0xC3, then 0x80 |
            // 0x29 = 0xA9.
            utf8 += static_cast<char>(0xC0 | (c >> 6));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return utf8;
}

std::optional<std::string> HashPassword(std::string_view password) {
    if (!SodiumReady()) return std::nullopt;
    const std::string normalized = NormalizePassword(password);
    char hash[crypto_pwhash_STRBYTES];
    // A random salt goes into each hash, so equal passwords give different strings and must be
    // compared through crypto_pwhash_str_verify. The call fails when the memory it needs cannot be
    // had.
    if (crypto_pwhash_str(hash, normalized.c_str(), normalized.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return std::nullopt;
    return std::string(hash);
}

}  // namespace

std::string NormalizePassword(std::string_view typed) {
    std::string normalized(TrimBlanks(typed));
    for (char& c : normalized) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return normalized;
}

std::optional<StoredPassword> ReadStoredPassword(const IniDocument& file) {
    std::string stored = file.Read(kSection, kKey).value_or(std::string());
    if (stored.starts_with(kHashPrefix)) {
        if (!IsValidHash(stored)) return std::nullopt;
        return StoredPassword{StoredForm::Hash, std::move(stored)};
    }
    const std::optional<std::u16string> decoded = DecodePassword(stored);
    if (!decoded) return std::nullopt;
    return StoredPassword{StoredForm::Scrambled, std::string(TrimBlanks(Latin1ToUtf8(*decoded)))};
}

PasswordCheck CheckPassword(const std::filesystem::path& programFolder, std::string_view typed,
                            LegacyUpgrade upgrade) {
    const std::optional<IniDocument> file = LoadPasswordFile(programFolder);
    if (!file) return PasswordCheck::ReadFailure;
    const std::optional<StoredPassword> stored = ReadStoredPassword(*file);
    if (!stored) return PasswordCheck::ReadFailure;
    const std::string password = NormalizePassword(typed);

    if (stored->form == StoredForm::Hash) {
        // libsodium is ready here, because ReadStoredPassword returns the Hash form only after
        // IsValidHash has called SodiumReady.
        return crypto_pwhash_str_verify(stored->text.c_str(), password.c_str(), password.size()) == 0
                   ? PasswordCheck::Match
                   : PasswordCheck::Mismatch;
    }
    if (stored->text != password) return PasswordCheck::Mismatch;
    if (upgrade == LegacyUpgrade::Yes) StorePassword(programFolder, password);  // kept as it was on failure
    return PasswordCheck::Match;
}

bool StorePassword(const std::filesystem::path& programFolder, std::string_view password) {
    // Hashing first means that a failure leaves the file untouched. The callback below edits the
    // contents handed to it, not a copy loaded earlier.
    const std::optional<std::string> hash = HashPassword(password);
    if (!hash) return false;
    return ChangeFileContents(PasswordFilePath(programFolder), SettingsLockPath(programFolder),
                              [&](const std::optional<std::string>& current) {
                                  IniDocument file = current ? IniDocument::Parse(*current) : IniDocument();
                                  file.Write(kSection, kKey, *hash);
                                  return std::optional<std::string>(file.Serialize());
                              });
}

std::optional<std::string> InitialPasswordFile(std::string_view password) {
    const std::optional<std::string> hash = HashPassword(password);
    if (!hash) return std::nullopt;
    IniDocument file;
    file.Write(kSection, kKey, *hash);
    return file.Serialize();
}

}  // namespace brevano
