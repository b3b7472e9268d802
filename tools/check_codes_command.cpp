// check-codes: the patient cards whose fiscal code is malformed, fails its check letter or
// contradicts the card's particulars, one line each.
#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "archive_file.h"
#include "checks/card_fiscal_code.h"
#include "checks/codice_fiscale.h"
#include "checks/codice_fiscale_decode.h"
#include "command_support.h"
#include "commands.h"

namespace brevano::tool {
namespace {

// Words for the particulars whose message has the common form "birth date X in the code, Y on the
// card"; a particular left out of the table is worded in the switch in Describe.
struct ParticularWords {
    Particular particular;
    std::string_view name;
};

constexpr std::array<ParticularWords, 5> kParticulars = {{
    {Particular::BirthDate, "birth date"},
    {Particular::Sex, "sex"},
    {Particular::Birthplace, "birthplace"},
    {Particular::SurnameLetters, "surname letters"},
    {Particular::NameLetters, "name letters"},
}};

std::string Describe(const Disagreement& d) {
    // The table is tried first, so the switch sees only particulars that need a sentence of their
    // own. One that is in neither place ends in the default and is described as malformed.
    const auto words = std::ranges::find(kParticulars, d.particular, &ParticularWords::particular);
    if (words != kParticulars.end()) return std::string(words->name) + " " + d.inCode + " in the code, " + d.onCard + " on the card";
    switch (d.particular) {
    case Particular::UnknownPlaceCode:
        return "birthplace code " + d.inCode + " is in no list of municipalities and foreign states";
    case Particular::PlaceNotInUse:
        return "birthplace " + d.inCode + " in the code did not have that code on the birth date " + d.onCard + " (" +
               ShownCandidates(d.candidates, kEnglishPeriod) + ")";
    case Particular::CardPlace:
        // The card's place can fail in several ways. The first two outcomes list the candidates
        // found with their periods; the default has none to list and names the code's place
        // instead.
        switch (d.outcome) {
        case LookupOutcome::OtherTime:
            return "birthplace " + d.onCard + " on the card did not bear that name on the birth date (" +
                   ShownCandidates(d.candidates, kEnglishPeriod) + ")";
        case LookupOutcome::OtherProvince:
            return "birthplace " + d.onCard + " on the card is not in that province on the birth date (by that name: " +
                   ShownCandidates(d.candidates, kEnglishPeriod) + ")";
        default:
            return "birthplace " + d.onCard + " on the card is in no list on the birth date; the code's is " + d.inCode;
        }
    case Particular::UnreadableBirthDate:
        return "birth date " + d.onCard + " on the card is not a date dd/mm/yyyy, so the code's cannot be compared";
    case Particular::UnreadableSex:
        return "sex " + d.onCard + " on the card is neither M nor F, so the code's cannot be compared";
    default:
        return "malformed: not shaped like a personal fiscal code";
    }
}

// The day is the one in UTC, since system_clock is floored without a time zone. Month and day
// convert explicitly to unsigned only, hence the double casts.
CalendarDate Today() {
    const std::chrono::year_month_day today{std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    return {static_cast<int>(today.year()), static_cast<int>(static_cast<unsigned>(today.month())),
            static_cast<int>(static_cast<unsigned>(today.day()))};
}

// Nothing to say about a code of digits only: that is a company's, checked as a VAT number.
std::vector<std::string> Reasons(const TSchedaPaziente& record, const CalendarDate& today) {
    // The checks work on an upper-case copy, so a code stored in small letters is judged like any
    // other; the listing prints the text as the card has it.
    const std::string code = UpperCaseAToZ(record.Text(PatientField::CodFisc));
    if (code.empty()) return {"no fiscal code"};
    if (IsAllDigits(code)) return {};
    // A wrong length is reported alone. Past this point the code has its full length, so
    // code.back() is the check letter.
    if (code.size() != kCodFiscLength) {
        return {"malformed: " + std::to_string(code.size()) + " characters instead of " +
                std::to_string(kCodFiscLength)};
    }
    std::vector<std::string> reasons;
    // Three cases: no letter can be computed, the computed letter differs from the last character,
    // or both agree and nothing is added. None of them returns, so a card can be listed for its
    // check letter and for contradicting its particulars at once.
    if (const std::optional<char> check = CheckLetter(code); !check) {
        reasons.emplace_back("malformed: characters other than letters and digits");
    } else if (*check != code.back()) {
        reasons.push_back(std::string("check letter ") + code.back() + ", expected " + *check);
    }
    // A code that does not decode has nothing to compare with the card; reasons found before are
    // still returned.
    if (!DecodeCodFisc(code, today)) {
        reasons.emplace_back("malformed: not shaped like a personal fiscal code");
        return reasons;
    }
    const CardParticulars card{record.Text(PatientField::Paziente), record.Text(PatientField::DataNasc),
                               record.Text(PatientField::Sesso), record.Text(PatientField::ComuneNasc),
                               record.Text(PatientField::ProvNasc)};
    for (const Disagreement& disagreement : CompareCodFiscWithCard(code, card, KnownPlaces(), today)) {
        reasons.push_back(Describe(disagreement));
    }
    return reasons;
}

}  // namespace

// Prints one line per card with at least one reason and tells by the exit status whether there
// were any. The archive is only read.
int RunCheckCodes(const Invocation& invocation, std::ostream& out, std::ostream& err) {
    if (invocation.kind != ArchiveKind::Patients) {
        ReportProblem(err, invocation.file, "check-codes reads a patient archive");
        return kExitUsage;
    }
    if (!ReportUnlessExisting(err, invocation.file)) return kExitBadInput;
    // Taken once before the scan, so that all cards are judged by the same day even when the scan
    // runs past midnight.
    const CalendarDate today = Today();
    int found = 0;
    const ArchiveResult<FileShape> shape = ScanArchiveFile<PatientLayout>(
        invocation.file, [&](std::int32_t number, const TSchedaPaziente& record) {
            // No reasons means the card is passed over, and the true returned next asks the scan
            // to go on.
            const std::vector<std::string> reasons = Reasons(record, today);
            if (reasons.empty()) return true;
            ++found;
            out << "record " << number << ": " << record.Text(PatientField::CodFisc);
            // The first reason follows the code after a colon, later ones after semicolons, which
            // keeps a card with several reasons on one line.
            for (std::size_t i = 0; i < reasons.size(); ++i) out << (i == 0 ? ": " : "; ") << reasons[i];
            out << '\n';
            return static_cast<bool>(out);  // no use going on once the output fails
        });
    // A scan stopped by a failed output still returns a shape, so only trouble with the archive
    // itself is reported here.
    if (!shape) return ReportArchiveFailure(err, invocation.file, shape.failure());
    return found == 0 ? kExitDone : kExitCodesToReview;
}

}  // namespace brevano::tool
