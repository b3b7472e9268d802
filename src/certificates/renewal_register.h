// The register of certificates to renew: the latest certificate of each person whose validity
// ends within a window around today, with the patient's telephone from the patient archive,
// and apart the certificates whose date of issue is no date or a day after today. Qt-free.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/archive_result.h"
#include "core/calendar_date.h"
#include "core/patient_record.h"
#include "core/spreadsheet_export.h"

namespace brevano {

// Which certificates the register lists, by the days from today to their last valid day.
struct RenewalWindow {
    int expiredDays = 30;  // expired at most this many days ago
    int comingDays = 30;   // expiring at most this many days ahead
};

// The days a window accepts on either side.
inline constexpr int kMaxRenewalDays = 365;

// What tells one person from another on certificates and patient cards: the name and the
// birth date as stored (Windows-1252). The name counts by its plain letters and digits, as the
// fiscal code reads them (no case, accents, blanks or apostrophes); a birth date that is a real
// date counts as that day however it was typed, any other without regard to case and blanks.
std::string PersonKey(std::string_view storedName, std::string_view storedBirthDate);

struct DueCertificate {
    std::int32_t number = 0;  // in the certificate archive
    std::string name;
    std::string birthDate;
    std::string issued;
    CalendarDate expiry;    // the last valid day
    int daysLeft = 0;       // from today to the last valid day: negative when expired
    std::string telephone;  // the patient's preferred one, or empty without a patient card
};

// A certificate whose date of issue is no date, or a day after today: it counts for no one.
struct UndatedCertificate {
    std::int32_t number = 0;
    std::string line;  // the certificate line of the list windows, then why in brackets
};

struct RenewalRegister {
    std::vector<DueCertificate> due;          // by last valid day, then name
    std::vector<UndatedCertificate> undated;  // in file order
};

// Reads the certificate archive and, when something is due, the patient archive. After a
// failure the register holds what was made before it.
ArchiveStatus BuildRenewalRegister(const std::filesystem::path& programFolder, const CalendarDate& today,
                                   const RenewalWindow& window, RenewalRegister& result);

// How many persons' latest certificates are still valid and expire within comingDays: the
// launcher's count, by the register's rules. Reads the certificate archive only.
ArchiveResult<int> CountComingRenewals(const std::filesystem::path& programFolder, const CalendarDate& today,
                                       int comingDays);

// The launcher's line for count certificates: "12 certificati in scadenza nei prossimi 30 giorni".
std::string ComingRenewalsLine(int count, int comingDays);

// The first telephone of the card that is not empty: the preferred one, then mobile, home and
// office.
std::string PreferredTelephone(const TSchedaPaziente& card);

// The register's fixed-width line.
std::string RenewalLine(const DueCertificate& due);

// The register as a spreadsheet: its header cells and one row per certificate due.
inline constexpr std::array<SpreadsheetColumn, 6> kRenewalColumns = {{
    {"Paziente", 250},
    {"Data di nascita", 200},
    {"Data emissione", 200},
    {"Scadenza", 200},
    {"Giorni alla scadenza", 200},
    {"Telefono", 250},
}};
SpreadsheetRow RenewalRow(const DueCertificate& due);

}  // namespace brevano
