/*
 * Maps the backup's settings to and from four text values, and answers two questions from them:
 * where copies go and whether a reminder is due. A value that does not parse falls back to a
 * default or to "no verified copy" instead of failing the read.
 */
#include "backup/backup_settings.h"

#include <array>
#include <vector>

#include "core/practice_settings.h"
#include "core/utf8_path.h"

namespace brevano {
namespace {

constexpr std::string_view kSection = "Copia di sicurezza";
// The order is shared by the reader and the writer, which match values to keys by index; a key
// added or moved here must be moved in both.
constexpr std::array<SettingKey, 4> kKeys = {{
    {kSection, "Cartella"},
    {kSection, "Copie da conservare"},
    {kSection, "Giorni promemoria"},
    {kSection, "Ultima copia verificata"},
}};
constexpr std::string_view kDefaultFolder = "Backup";
constexpr int kMaxCount = 9999;

// A whole number from 1 to kMaxCount, or fallback.
int CountOr(const std::string& text, int fallback) { return SettingNumberOr(text, 1, kMaxCount, fallback); }

}  // namespace

BackupSettings ReadBackupSettings(const std::filesystem::path& programFolder) {
    const std::vector<std::string> values = ReadPracticeSettings(programFolder, kKeys);
    BackupSettings settings;
    settings.folder = values[0];
    // The fallback is the value the struct starts with, 10 copies here and 7 days below.
    settings.copiesToKeep = CountOr(values[1], settings.copiesToKeep);
    settings.reminderDays = CountOr(values[2], settings.reminderDays);
    settings.lastVerified = ParseMoment(values[3]);
    return settings;
}

bool WriteBackupSettings(const std::filesystem::path& programFolder, const BackupSettings& settings) {
    const std::array<std::string, 4> values = {
        settings.folder,
        std::to_string(settings.copiesToKeep),
        std::to_string(settings.reminderDays),
        settings.lastVerified ? FormatMoment(*settings.lastVerified) : std::string(),
    };
    return WritePracticeSettings(programFolder, kKeys, values);
}

std::filesystem::path BackupFolder(const std::filesystem::path& programFolder, const BackupSettings& settings) {
    if (settings.folder.empty()) return programFolder / kDefaultFolder;
    const std::filesystem::path folder = PathFromUtf8(settings.folder);
    return folder.is_relative() ? programFolder / folder : folder;
}

std::string BackupFolderSetting(const std::filesystem::path& programFolder, const std::filesystem::path& chosen) {
    // Compares the paths as text, without touching the disk. With the program in /app,
    // /app/x/../Copie is kept as "Copie", while /data gives "../data" and is kept whole; the
    // result is empty when the roots differ, such as two Windows drives.
    const std::filesystem::path inside = chosen.lexically_normal().lexically_relative(programFolder.lexically_normal());
    const bool isInside = !inside.empty() && *inside.begin() != "..";
    return PathToUtf8(isInside ? inside : chosen);
}

bool RecordVerifiedBackup(const std::filesystem::path& programFolder, const BackupMoment& moment) {
    // The write covers all four keys, so the present values are read first; otherwise defaults
    // would replace them.
    BackupSettings settings = ReadBackupSettings(programFolder);
    settings.lastVerified = moment;
    return WriteBackupSettings(programFolder, settings);
}

std::optional<BackupReminder> DueBackupReminder(const BackupSettings& settings, const BackupMoment& now) {
    if (!settings.lastVerified) return BackupReminder{};
    const int days = DaysBetween(*settings.lastVerified, now);
    // With 7 days chosen, a copy 7 days old is still quiet and one 8 days old reminds; a date in
    // the future gives a negative count and no reminder.
    if (days <= settings.reminderDays) return std::nullopt;
    return BackupReminder{days};
}

}  // namespace brevano
