#include "certificates/renewal_register.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <tuple>
#include <unordered_map>

#include "certificates/certificate_line.h"
#include "core/certificate_archive.h"
#include "core/certificate_expiry.h"
#include "core/field.h"
#include "core/one_line.h"
#include "core/patient_archive.h"
#include "patients/summary_line.h"

namespace brevano {
namespace {

using CF = CertificateField;
using PF = PatientField;

// Lower case of a Windows-1252 letter, accented ones included.
char FoldCase(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7))
        return static_cast<char>(byte + 32);
    switch (byte) {
        case 0x8A:
            return '\x9A';  // Š
        case 0x8C:
            return '\x9C';  // Œ
        case 0x8E:
            return '\x9E';  // Ž
        case 0x9F:
            return '\xFF';  // Ÿ
        default:
            return c;
    }
}

void AppendFolded(std::string_view bytes, std::string& key) {
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) > ' ') key += FoldCase(c);
    }
}

// The latest certificate of one person, among those with a real date of issue.
struct Latest {
    CalendarDate issued;
    std::int32_t number;
    std::string name;
    std::string birthDate;
    std::string issuedText;
};

using LatestByPerson = std::unordered_map<std::string, Latest>;

// Every person's latest certificate; the later record wins between equal dates of issue.
ArchiveStatus ReadLatestCertificates(const std::filesystem::path& programFolder, LatestByPerson& latest,
                                     std::vector<UndatedCertificate>* undated) {
    std::string key;
    return ScanCertificateArchive(programFolder, [&](std::int32_t number, const TSchedaCertificato& record) {
        const std::optional<CalendarDate> issued = ParseShortDate(StoredBytes(record.FieldBytes(CF::Data)));
        if (!issued) {
            if (undated) undated->push_back({number, FormatCertificateLine(record)});
            return true;
        }
        key = PersonKey(StoredBytes(record.FieldBytes(CF::Paziente)), StoredBytes(record.FieldBytes(CF::DataNasc)));
        const auto found = latest.find(key);
        if (found == latest.end() || !(*issued < found->second.issued)) {
            latest.insert_or_assign(key, Latest{*issued, number, record.Text(CF::Paziente), record.Text(CF::DataNasc),
                                                record.Text(CF::Data)});
        }
        return true;
    });
}

int DaysLeft(const Latest& latest, const CalendarDate& today) {
    return DaysBetween(today, LastValidDay(latest.issued));
}

// Gives each certificate due the telephone of the patient card of the same person; of several
// such cards the last in the archive that has one.
ArchiveStatus JoinTelephones(const std::filesystem::path& programFolder, std::vector<DueCertificate>& due,
                             const std::vector<std::string>& keys) {
    std::unordered_map<std::string_view, std::size_t> byKey;
    for (std::size_t i = 0; i < due.size(); ++i) byKey.emplace(keys[i], i);
    std::string key;
    return ScanPatientArchive(programFolder, [&](std::int32_t, const TSchedaPaziente& card) {
        key = PersonKey(StoredBytes(card.FieldBytes(PF::Paziente)), StoredBytes(card.FieldBytes(PF::DataNasc)));
        if (const auto found = byKey.find(key); found != byKey.end()) {
            if (std::string telephone = PreferredTelephone(card); !telephone.empty()) {
                due[found->second].telephone = std::move(telephone);
            }
        }
        return true;
    });
}

}  // namespace

std::string PersonKey(std::string_view storedName, std::string_view storedBirthDate) {
    std::string key;
    AppendFolded(storedName, key);
    key += '\x1F';
    if (const std::optional<CalendarDate> birth = ParseShortDate(storedBirthDate)) {
        key += FormatShortDate(*birth);
    } else {
        AppendFolded(storedBirthDate, key);
    }
    return key;
}

ArchiveStatus BuildRenewalRegister(const std::filesystem::path& programFolder, const CalendarDate& today,
                                   const RenewalWindow& window, RenewalRegister& result) {
    LatestByPerson latest;
    if (ArchiveStatus read = ReadLatestCertificates(programFolder, latest, &result.undated); !read) return read;

    std::vector<std::pair<DueCertificate, const std::string*>> due;
    for (const auto& [key, certificate] : latest) {
        const int daysLeft = DaysLeft(certificate, today);
        if (daysLeft < -window.expiredDays || daysLeft > window.comingDays) continue;
        due.push_back({{certificate.number,
                        certificate.name,
                        certificate.birthDate,
                        certificate.issuedText,
                        LastValidDay(certificate.issued),
                        daysLeft,
                        {}},
                       &key});
    }
    std::ranges::sort(due, [](const auto& a, const auto& b) {
        return std::tie(a.first.expiry, a.first.name, a.first.number) <
               std::tie(b.first.expiry, b.first.name, b.first.number);
    });
    std::vector<std::string> keys;
    for (auto& [certificate, key] : due) {
        result.due.push_back(std::move(certificate));
        keys.push_back(*key);
    }
    if (result.due.empty()) return {};
    return JoinTelephones(programFolder, result.due, keys);
}

ArchiveResult<int> CountComingRenewals(const std::filesystem::path& programFolder, const CalendarDate& today,
                                       int comingDays) {
    LatestByPerson latest;
    if (ArchiveStatus read = ReadLatestCertificates(programFolder, latest, nullptr); !read) return read.failure();
    return static_cast<int>(std::ranges::count_if(latest, [&](const auto& entry) {
        const int daysLeft = DaysLeft(entry.second, today);
        return daysLeft >= 0 && daysLeft <= comingDays;
    }));
}

std::string ComingRenewalsLine(int count, int comingDays) {
    std::string line = std::to_string(count) + (count == 1 ? " certificato in scadenza " : " certificati in scadenza ");
    switch (comingDays) {
        case 0:
            return line + "oggi";
        case 1:
            return line + "entro domani";
        default:
            return line + "nei prossimi " + std::to_string(comingDays) + " giorni";
    }
}

std::string PreferredTelephone(const TSchedaPaziente& card) {
    for (const PatientField field : {PF::Recapito, PF::TelCel, PF::TelCasa, PF::TelUff}) {
        if (std::string telephone = card.Text(field); !telephone.empty()) return telephone;
    }
    return {};
}

std::string RenewalLine(const DueCertificate& due) {
    char days[16];
    std::snprintf(days, sizeof days, "%4d", due.daysLeft);
    std::string line = PaddedColumn(due.name, 30);
    line += "  Data nascita: " + PaddedColumn(due.birthDate, 10);
    line += "  Data emissione: " + PaddedColumn(due.issued, 10);
    line += "  Scadenza: " + FormatShortDate(due.expiry);
    line += "  Giorni: " + std::string(days);
    line += "  Tel. ";
    AppendOneLine(due.telephone, line);
    return line;
}

SpreadsheetRow RenewalRow(const DueCertificate& due) {
    return {due.name,     due.birthDate, due.issued, FormatShortDate(due.expiry), std::to_string(due.daysLeft),
            due.telephone};
}

}  // namespace brevano
