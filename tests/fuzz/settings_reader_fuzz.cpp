// The settings reader over any bytes "Talmiro.ini" may hold: the file comes back byte for
// byte, the values the windows read are the document's, trimmed, in UTF-8, and a written
// value reads back as one trimmed line while the values of the other keys stay as they were.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ini_document.h"
#include "core/practice_settings.h"
#include "core/text_codec.h"
#include "fuzz/fuzz_check.h"

namespace brevano {
namespace {

std::vector<std::optional<std::string>> ReadAll(const IniDocument& document) {
    std::vector<std::optional<std::string>> values;
    for (const SettingKey& key : kCertificateWindowSettings) values.push_back(document.Read(key.section, key.key));
    return values;
}

std::string OneTrimmedLine(std::string_view value) {
    std::string line(value);
    for (char& c : line) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    return std::string(TrimBlanks(line));
}

void CheckWindowValues(const IniDocument& document) {
    const std::vector<std::string> values = ReadPracticeSettings(document, kCertificateWindowSettings);
    const std::vector<std::optional<std::string>> stored = ReadAll(document);
    FUZZ_CHECK(values.size() == stored.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        FUZZ_CHECK(values[i] == TrimBlanks(values[i]));
        FUZZ_CHECK(Utf8ToWindows1252(values[i]) == stored[i].value_or(""));
    }
}

}  // namespace
}  // namespace brevano

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brevano;
    const std::string_view bytes = fuzz::AsText(data, size);
    IniDocument document = IniDocument::Parse(bytes);
    FUZZ_CHECK(document.Serialize() == bytes);
    CheckWindowValues(document);

    // The last line of the input is written as the value of a key chosen by its length.
    const std::string_view value = bytes.substr(bytes.find_last_of('\n') + 1);
    const SettingKey& written = kCertificateWindowSettings[value.size() % kCertificateWindowSettings.size()];
    std::vector<std::optional<std::string>> expected = ReadAll(document);
    document.Write(written.section, written.key, value);
    for (std::size_t i = 0; i < kCertificateWindowSettings.size(); ++i) {
        if (&kCertificateWindowSettings[i] == &written) expected[i] = OneTrimmedLine(value);
    }
    FUZZ_CHECK(ReadAll(document) == expected);
    FUZZ_CHECK(ReadAll(IniDocument::Parse(document.Serialize())) == expected);
    return 0;
}
