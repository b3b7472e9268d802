// The password file reader over any bytes "unins000.dll" may hold: a value is either refused,
// or an Argon2id hash libsodium can parse, or a scrambled value that scrambles back to itself.
// The hash is never verified here: verifying costs what its parameters ask by design.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/Crypt.h"
#include "app/password_store.h"
#include "core/ini_document.h"
#include "fuzz/fuzz_check.h"

namespace brevano {
namespace {

// The scramble writes capital hex digits, two per character; a lone last digit is ignored.
void CheckScrambleRoundTrip(std::string_view stored) {
    const std::optional<std::u16string> password = DecodePassword(stored);
    if (!password) return;
    std::string expected(stored.substr(0, stored.size() / 2 * 2));
    std::transform(expected.begin(), expected.end(), expected.begin(),
                   [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
    FUZZ_CHECK(EncodePassword(*password) == expected);
}

}  // namespace
}  // namespace brevano

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brevano;
    const std::string_view bytes = fuzz::AsText(data, size);
    const IniDocument file = IniDocument::Parse(bytes);
    const std::string value = file.Read("Accesso", "Valore").value_or("");

    if (const std::optional<StoredPassword> stored = ReadStoredPassword(file)) {
        FUZZ_CHECK(stored->form == StoredForm::Hash ? stored->text == value : !value.starts_with("$argon2id$"));
    }
    CheckScrambleRoundTrip(value);
    CheckScrambleRoundTrip(bytes);

    const std::string typed = NormalizePassword(bytes);
    FUZZ_CHECK(NormalizePassword(typed) == typed);
    FUZZ_CHECK(std::none_of(typed.begin(), typed.end(), [](char c) { return c >= 'a' && c <= 'z'; }));
    return 0;
}
