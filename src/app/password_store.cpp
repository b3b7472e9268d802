#include "app/password_store.h"

#include <sodium.h>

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
    if (std::filesystem::exists(path, error) || error) return std::nullopt;
    return IniDocument();
}

bool SodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

bool IsValidHash(const std::string& stored) {
    return stored.starts_with(kHashPrefix) && SodiumReady() &&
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
            utf8 += static_cast<char>(0xC0 | (c >> 6));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return utf8;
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
        return crypto_pwhash_str_verify(stored->text.c_str(), password.c_str(), password.size()) == 0
                   ? PasswordCheck::Match
                   : PasswordCheck::Mismatch;
    }
    if (stored->text != password) return PasswordCheck::Mismatch;
    if (upgrade == LegacyUpgrade::Yes) StorePassword(programFolder, password);  // kept as it was on failure
    return PasswordCheck::Match;
}

bool StorePassword(const std::filesystem::path& programFolder, std::string_view password) {
    std::optional<IniDocument> file = LoadPasswordFile(programFolder);
    if (!file || !SodiumReady()) return false;
    const std::string normalized = NormalizePassword(password);
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, normalized.c_str(), normalized.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return false;
    file->Write(kSection, kKey, hash);
    return ReplaceFileContents(PasswordFilePath(programFolder), file->Serialize());
}

std::string InitialPasswordFile(std::u16string_view password) {
    IniDocument file;
    file.Write(kSection, kKey, EncodePassword(password));
    return file.Serialize();
}

}  // namespace brevano
