/*
 * Turns a local date and time into fixed-width text and back. Formatting goes through one
 * printf-style helper. Parsing goes through one reader of fixed positions, which also checks the
 * calendar date and the clock ranges before it hands out a moment. File names carry no seconds, so
 * a moment read from a name has 0 there.
 */
#include "backup/backup_moment.h"

#include <cstdio>
#include <ctime>

#include "core/calendar_date.h"

namespace brevano {
namespace {

constexpr std::string_view kBackupPrefix = "Brevano_";
constexpr std::string_view kBackupSuffix = ".zip";

std::string Format(const char* pattern, const BackupMoment& m) {
    // The longest text made here is the restore folder's name, 30 characters with a four-digit
    // year; a new pattern must stay under 64 with its end mark.
    char text[64];
    // All six values are passed whatever the pattern uses; printf ignores surplus arguments, so
    // the file name's pattern can leave out the seconds.
    std::snprintf(text, sizeof text, pattern, m.year, m.month, m.day, m.hour, m.minute, m.second);
    return text;
}

// Reads exactly digits decimal digits at text[at].
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t digits) {
    if (at + digits > text.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = at; i < at + digits; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

// Fields at fixed places, separated by single characters: "yyyy?mm?dd?hh?mm[?ss]".
std::optional<BackupMoment> ParseFields(std::string_view text, bool withSeconds) {
    const std::size_t length = withSeconds ? 19 : 16;
    if (text.size() != length) return std::nullopt;
    const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2),
               hour = Digits(text, 11, 2), minute = Digits(text, 14, 2);
    const auto second = withSeconds ? Digits(text, 17, 2) : std::optional<int>(0);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    // Two digits can still spell month 13 or hour 24, so the ranges are checked after the digits.
    if (!MakeDate(*year, *month, *day) || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
    return BackupMoment{*year, *month, *day, *hour, *minute, *second};
}

}  // namespace

BackupMoment LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    // tm counts years from 1900 and months from 0: 126 and 11 become 2026 and 12.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::string FormatMoment(const BackupMoment& moment) { return Format("%04d-%02d-%02d %02d:%02d:%02d", moment); }

std::optional<BackupMoment> ParseMoment(std::string_view text) { return ParseFields(text, true); }

std::string BackupFileName(const BackupMoment& moment) {
    return std::string(kBackupPrefix) + Format("%04d-%02d-%02d_%02d-%02d", moment) + std::string(kBackupSuffix);
}

std::optional<BackupMoment> MomentOfBackupFile(std::string_view fileName) {
    if (!fileName.starts_with(kBackupPrefix) || !fileName.ends_with(kBackupSuffix)) return std::nullopt;
    fileName.remove_prefix(kBackupPrefix.size());
    fileName.remove_suffix(kBackupSuffix.size());
    // The length is tested first, so the indexing stays inside what is left of the name.
    if (fileName.size() != 16 || fileName[10] != '_' || fileName[4] != '-' || fileName[13] != '-') return std::nullopt;
    return ParseFields(fileName, false);
}

std::string RestoreFolderName(const BackupMoment& moment) {
    return Format("Ripristino_%04d-%02d-%02d_%02d-%02d-%02d", moment);
}

int DaysBetween(const BackupMoment& earlier, const BackupMoment& later) {
    // The times of day are dropped: from 23:50 to 00:10 the next day counts as 1.
    return DaysBetween(CalendarDate{earlier.year, earlier.month, earlier.day},
                       CalendarDate{later.year, later.month, later.day});
}

}  // namespace brevano
