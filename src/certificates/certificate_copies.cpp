/*
 * Answers two questions about a copied certificate: whether its validity is over or nearly so, and
 * whether the archive already has that issue. Persons are compared by PersonKey, dates as calendar
 * days where they parse. The archive question reads records until a match turns up.
 */
#include "certificates/certificate_copies.h"

#include <string>

#include "certificates/renewal_register.h"
#include "core/certificate_archive.h"
#include "core/certificate_expiry.h"
#include "core/field.h"

namespace brevano {
namespace {

using CF = CertificateField;

std::string PersonOf(const TSchedaCertificato& record) {
    return PersonKey(StoredBytes(record.FieldBytes(CF::Paziente)), StoredBytes(record.FieldBytes(CF::DataNasc)));
}

// A date of issue that is a real date is that day; any other text only itself.
bool SameDay(std::string_view a, std::string_view b) {
    const std::optional<CalendarDate> dayA = ParseShortDate(a);
    const std::optional<CalendarDate> dayB = ParseShortDate(b);
    if (dayA || dayB) return dayA == dayB;
    return a == b;
}

}  // namespace

bool IsDueForRenewal(std::string_view dateOfIssue, const CalendarDate& today, int comingDays) {
    const std::optional<CalendarDate> expiry = CertificateExpiry(dateOfIssue);
    // An expiry already past gives a negative count, so with comingDays 30 both -5 and 10 qualify,
    // and 31 does not.
    return expiry && DaysBetween(today, *expiry) <= comingDays;
}

ArchiveResult<bool> HoldsSameIssue(const std::filesystem::path& programFolder, const TSchedaCertificato& card,
                                   std::optional<std::int32_t> own) {
    const std::string person = PersonOf(card);
    const std::string_view issued = StoredBytes(card.FieldBytes(CF::Data));
    bool found = false;
    const ArchiveStatus scanned =
        ScanCertificateArchive(programFolder, [&](std::int32_t number, const TSchedaCertificato& record) {
            // Without own, the inequality holds for each record, so none is left out.
            found = number != own && SameDay(StoredBytes(record.FieldBytes(CF::Data)), issued) &&
                    PersonOf(record) == person;
            // Returning false ends the scan; going on would let the next record overwrite found.
            return !found;
        });
    if (!scanned) return scanned.failure();
    return found;
}

}  // namespace brevano
