// The local date and time a copy was made or a restore happened, and the names built from it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brevano {

struct BackupMoment {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    auto operator<=>(const BackupMoment&) const = default;
};

// The station's clock, for the command-line tool; windows take the host's.
BackupMoment LocalNow();

// "2026-12-15 09:30:05", as the manifest and the settings file keep it.
std::string FormatMoment(const BackupMoment& moment);
std::optional<BackupMoment> ParseMoment(std::string_view text);

// "Brevano_2026-12-15_09-30.zip"
std::string BackupFileName(const BackupMoment& moment);
// The moment a name of BackupFileName's form holds; nothing for any other name.
std::optional<BackupMoment> MomentOfBackupFile(std::string_view fileName);

// "Ripristino_2026-12-15_09-30-05": where a restore keeps the data it replaced.
std::string RestoreFolderName(const BackupMoment& moment);

// Whole days from one moment's date to another's (negative when later comes first).
int DaysBetween(const BackupMoment& earlier, const BackupMoment& later);

}  // namespace brevano
