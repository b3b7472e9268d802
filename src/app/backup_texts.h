// The backup window's texts that need no widget: sizes, dates, the two questions before a
// restore and why something failed, in Italian, UTF-8.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "backup/backup_failure.h"
#include "backup/backup_moment.h"

namespace brevano {

// "812 byte", "12,5 KB", "1,2 MB", "3,4 GB"
std::string FormatBytes(std::uint64_t bytes);

// "15/12/2026 09:30"
std::string FormatCopyMoment(const BackupMoment& moment);

// "Brevano_2026-12-15_09-30.zip: 1,2 MB, 245 file, verificata"
std::string CreatedCopyLine(const std::string& fileName, std::uint64_t bytes, std::size_t files);

// "Attenzione: " + what did not happen + the reason, named after the file or folder concerned.
std::string BackupFailureMessage(const std::string& what, const BackupFailure& failure);

// Shown before the folder is chosen for the first time.
inline constexpr std::string_view kFirstFolderMessage =
    "Scegliere la cartella in cui conservare le copie di sicurezza.\n\nConviene una chiavetta USB, un disco esterno "
    "o una cartella di rete: una copia che resta sul disco del programma si perde insieme ai dati se il disco si "
    "guasta o il computer viene rubato.";
// Asked when the folder chosen lies on the program folder's disk.
std::string SameDiskQuestion(const std::string& folder);

std::string FirstRestoreQuestion(const BackupMoment& copy);
std::string SecondRestoreQuestion(const BackupMoment& copy, const std::string& keptFolder);
std::string RestoredMessage(const std::string& keptFolder);

// "Ultima copia di sicurezza: 8 giorni fa", or the line for a program never copied.
std::string ReminderLine(std::optional<int> daysAgo);

}  // namespace brevano
