/*
 * Moves settings between an INI file in Windows-1252 and the UTF-8 strings used by the program.
 * Values travel as lists matched to their keys by position, so a caller reads and writes with the
 * same key list. Writing parses the file's current contents afresh and changes only the given
 * keys, which lets windows with different lists share one file.
 */
#include "core/practice_settings.h"

#include <cassert>
#include <charconv>
#include <optional>
#include <system_error>

#include "core/file_replacer.h"
#include "core/text_codec.h"

namespace brevano {
namespace {

// Nothing when the file exists but cannot be read: rewriting it then would lose its other lines.
std::optional<IniDocument> LoadSettings(const std::filesystem::path& programFolder) {
    const std::filesystem::path path = PracticeSettingsPath(programFolder);
    if (const std::optional<std::string> bytes = ReadWholeFile(path)) return IniDocument::Parse(*bytes);
    std::error_code error;
    // An error while asking counts as a file that exists; only a file known to be absent gives the
    // empty document below.
    if (std::filesystem::exists(path, error) || error) return std::nullopt;
    return IniDocument();
}

}  // namespace

std::filesystem::path PracticeSettingsPath(const std::filesystem::path& programFolder) {
    return programFolder / kPracticeSettingsFileName;
}

std::vector<std::string> ReadPracticeSettings(const std::filesystem::path& programFolder,
                                              std::span<const SettingKey> keys) {
    // Here a file that cannot be read looks like a missing one: each value comes back empty.
    return ReadPracticeSettings(LoadSettings(programFolder).value_or(IniDocument()), keys);
}

std::vector<std::string> ReadPracticeSettings(const IniDocument& document, std::span<const SettingKey> keys) {
    std::vector<std::string> values;
    values.reserve(keys.size());
    for (const SettingKey& key : keys) {
        values.push_back(Windows1252ToUtf8(document.Read(key.section, key.key).value_or(std::string())));
    }
    return values;
}

bool WritePracticeSettings(const std::filesystem::path& programFolder, std::span<const SettingKey> keys,
                           std::span<const std::string> values) {
    // The loop below indexes values by the position of the key, so a shorter list would be read
    // past its end.
    assert(keys.size() == values.size());
    return ChangeFileContents(PracticeSettingsPath(programFolder), SettingsLockPath(programFolder),
                              [&](const std::optional<std::string>& current) {
                                  IniDocument document = current ? IniDocument::Parse(*current) : IniDocument();
                                  for (std::size_t i = 0; i < keys.size(); ++i) {
                                      // Trimming comes before the conversion, while the text is
                                      // still UTF-8. An empty value is written too, so clearing a
                                      // field replaces its old text.
                                      document.Write(keys[i].section, keys[i].key,
                                                     Utf8ToWindows1252(TrimBlanks(values[i])));
                                  }
                                  return std::optional<std::string>(document.Serialize());
                              });
}

int SettingNumberOr(std::string_view value, int lowest, int highest, int fallback) {
    int number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The whole text must be the number: "12a" stops before its end, and an empty or overflowing
    // value sets error. With a range of 1 to 10, "7" gives 7 while "12" gives fallback, which is
    // itself not checked against the range.
    if (error != std::errc() || end != value.data() + value.size() || number < lowest || number > highest) {
        return fallback;
    }
    return number;
}

}  // namespace brevano
