#include "patients/patient_card_checks.h"

#include <optional>
#include <string_view>

#include "checks/codice_fiscale.h"
#include "checks/partita_iva.h"

namespace brevano {
namespace {

constexpr std::size_t kNumericCodeLength = 11;

std::optional<std::string_view> BirthDateDoubt(std::string_view text, const CalendarDate& today) {
    const std::optional<CalendarDate> date = ParseShortDate(text);
    if (!date) return "non è una data reale";
    if (*date > today) return "è successiva a oggi";
    return std::nullopt;
}

bool IsCodeCharacter(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); }

// A personal code has 16 letters and digits; a numeric one (a company's, or a provisional
// one) is 11 digits with the check digit of a VAT number.
std::optional<std::string_view> CodFiscDoubt(std::string_view code) {
    if (code.size() == kNumericCodeLength && IsAllDigits(code)) {
        if (IsValidPartitaIva(code)) return std::nullopt;
        return "la cifra di controllo è errata";
    }
    if (code.size() != static_cast<std::size_t>(kCodFiscLength)) return "non è composto da 16 caratteri alfanumerici";
    for (const char c : code) {
        if (!IsCodeCharacter(c)) return "non è composto da 16 caratteri alfanumerici";
    }
    if (IsValidCodFisc(code)) return std::nullopt;
    return "il carattere di controllo è errato";
}

// "la data di nascita non è valida", why: the question in the words of the certificate's.
std::string Question(std::string_view notValid, std::string_view why) {
    return "Attenzione: " + std::string(notValid) + " (" + std::string(why) + "). Salvare comunque la scheda?";
}

}  // namespace

std::vector<PatientDoubt> PatientCardDoubts(const TSchedaPaziente& card, const CalendarDate& today) {
    std::vector<PatientDoubt> doubts;
    if (const std::string birth = card.Text(PatientField::DataNasc); !birth.empty()) {
        if (const std::optional<std::string_view> why = BirthDateDoubt(birth, today))
            doubts.push_back({PatientField::DataNasc, Question("la data di nascita non è valida", *why)});
    }
    if (const std::string code = card.Text(PatientField::CodFisc); !code.empty()) {
        if (const std::optional<std::string_view> why = CodFiscDoubt(UpperCaseAToZ(code)))
            doubts.push_back({PatientField::CodFisc, Question("il codice fiscale non è valido", *why)});
    }
    return doubts;
}

}  // namespace brevano
