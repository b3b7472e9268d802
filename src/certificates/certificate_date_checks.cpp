/*
 * Turns the dates typed on a certificate into questions to put before saving. Each filled date
 * goes through the same test, which stops at its first objection; the birth date, once it passes,
 * becomes the lower limit for those after it. The order of kCheckedDates therefore matters, as a
 * later birth date would leave earlier entries uncompared.
 */
#include "certificates/certificate_date_checks.h"

#include <array>
#include <optional>
#include <string_view>

namespace brevano {
namespace {

struct CheckedDate {
    CertificateField field;
    std::string_view named;  // "la data di nascita"
};

// The birth date first: the others are compared with it only once it stands.
constexpr std::array<CheckedDate, 3> kCheckedDates = {{
    {CertificateField::DataNasc, "la data di nascita"},
    {CertificateField::DataECG, "la data dell'ECG"},
    {CertificateField::Data, "la data di rilascio"},
}};

constexpr std::string_view kBeforeBirth = "è precedente alla data di nascita";

// birth: the birth date when it is a real day until today.
std::optional<std::string_view> Doubt(std::string_view text, const std::optional<CalendarDate>& birth,
                                      const CalendarDate& today) {
    const std::optional<CalendarDate> date = ParseShortDate(text);
    if (!date) return kNotADate;
    if (*date > today) return kDateAfterToday;
    // birth is still empty while the birth date itself is tested. Later, with birth 10/05/1990, an
    // issue on 09/05/1990 raises the doubt and one on 10/05/1990 passes.
    if (birth && *date < *birth) return kBeforeBirth;
    return std::nullopt;
}

}  // namespace

std::vector<DateDoubt> CertificateDateDoubts(const TSchedaCertificato& card, const CalendarDate& today) {
    std::optional<CalendarDate> birth;
    std::vector<DateDoubt> doubts;
    for (const CheckedDate& checked : kCheckedDates) {
        const std::string text = card.Text(checked.field);
        if (text.empty()) continue;
        const std::optional<std::string_view> why = Doubt(text, birth, today);
        if (checked.field == CertificateField::DataNasc && !why) birth = ParseShortDate(text);
        if (why) {
            // Reads, for example, "Attenzione: la data dell'ECG non è valida (è successiva a
            // oggi). Salvare comunque il certificato?"
            doubts.push_back({checked.field, "Attenzione: " + std::string(checked.named) + " non è valida (" +
                                                 std::string(*why) + "). Salvare comunque il certificato?"});
        }
    }
    return doubts;
}

}  // namespace brevano
