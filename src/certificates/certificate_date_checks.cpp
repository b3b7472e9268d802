#include "certificates/certificate_date_checks.h"

#include <array>
#include <optional>
#include <string_view>

namespace brevano {
namespace {

struct CheckedDate {
    CertificateField field;
    std::string_view named;  // "la data di nascita"
    bool fromBirthToToday;   // an event of the person's life until today
};

constexpr std::array<CheckedDate, 3> kCheckedDates = {{
    {CertificateField::DataNasc, "la data di nascita", false},
    {CertificateField::DataECG, "la data dell'ECG", true},
    {CertificateField::Data, "la data di rilascio", true},
}};

constexpr std::string_view kNotADate = "non è una data reale";
constexpr std::string_view kAfterToday = "è successiva a oggi";
constexpr std::string_view kBeforeBirth = "è precedente alla data di nascita";

std::optional<std::string_view> Doubt(const CheckedDate& checked, std::string_view text,
                                      const std::optional<CalendarDate>& birth, const CalendarDate& today) {
    const std::optional<CalendarDate> date = ParseShortDate(text);
    if (!date) return kNotADate;
    if (!checked.fromBirthToToday) return std::nullopt;
    if (*date > today) return kAfterToday;
    if (birth && *date < *birth) return kBeforeBirth;
    return std::nullopt;
}

}  // namespace

std::vector<DateDoubt> CertificateDateDoubts(const TSchedaCertificato& card, const CalendarDate& today) {
    const std::optional<CalendarDate> birth = ParseShortDate(card.Text(CertificateField::DataNasc));
    std::vector<DateDoubt> doubts;
    for (const CheckedDate& checked : kCheckedDates) {
        const std::string text = card.Text(checked.field);
        if (text.empty()) continue;
        if (const std::optional<std::string_view> why = Doubt(checked, text, birth, today)) {
            doubts.push_back({checked.field, "Attenzione: " + std::string(checked.named) + " non è valida (" +
                                                 std::string(*why) + "). Salvare comunque il certificato?"});
        }
    }
    return doubts;
}

}  // namespace brevano
