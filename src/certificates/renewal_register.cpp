#include "certificates/renewal_register.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <optional>
#include <tuple>

#include "certificates/certificate_date_checks.h"
#include "certificates/certificate_line.h"
#include "certificates/keyed_table.h"
#include "checks/plain_letters.h"
#include "core/certificate_archive.h"
#include "core/certificate_expiry.h"
#include "core/field.h"
#include "core/one_line.h"
#include "core/patient_archive.h"
#include "core/text_codec.h"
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

// A name counts by its letters as the fiscal code reads them, so "Nicolò", "Nicolo'" and
// "NICOLO" are one; a birth date that is no date by its text without regard to case and blanks.
void AppendPersonKey(std::string_view storedName, std::string_view storedBirthDate, std::string& key) {
    AppendPlainCapitals(storedName, key);
    key += '\x1F';
    if (const std::optional<CalendarDate> birth = ParseShortDate(storedBirthDate)) {
        AppendShortDate(*birth, key);
        return;
    }
    for (const char c : storedBirthDate) {
        if (static_cast<unsigned char>(c) > ' ') key += FoldCase(c);
    }
}

// The latest certificate of one person, among those issued on a real day until today. Small,
// for the table holds one for each person; the texts are kept apart, and only for those listed.
struct Latest {
    CalendarDate issued;
    std::int32_t number = 0;
    int daysLeft = 0;
    std::int32_t texts = -1;  // in ListedTexts, once the person's latest was listed
};

struct ListedTexts {
    std::string name;
    std::string birthDate;
    std::string issued;
};

using LatestByPerson = KeyedTable<Latest>;

// The first date of issue whose last valid day is lastDay or later. A later date of issue never
// ends earlier, so every date of issue from this one on ends on lastDay or later.
CalendarDate FirstIssueEndingFrom(const CalendarDate& lastDay) {
    CalendarDate issued = AddDays(lastDay, -366);  // ends a day before lastDay at the latest
    while (LastValidDay(issued) < lastDay) issued = AddDays(issued, 1);
    return issued;
}

// What a reading keeps besides each person's latest certificate.
enum class Keep { DatesOnly, TextsAndUndated };

// What a reading of certificates gathers: each person's latest certificate, and the texts of
// those listed and apart the undated certificates as keep asks.
struct LatestReading {
    LatestByPerson latest;
    std::vector<ListedTexts> texts;
    std::vector<UndatedCertificate> undated;
    std::string key;  // reused for every certificate
};

// The rules of a reading for one certificate. One that ended before the window's first day is
// skipped without its person: it can neither be listed nor renew one that is.
struct LatestGatherer {
    CalendarDate today;
    CalendarDate firstListed;
    int comingDays;
    Keep keep;

    void operator()(LatestReading& reading, std::int32_t number, const TSchedaCertificato& record) const {
        const std::optional<CalendarDate> issued = ParseShortDate(StoredBytes(record.FieldBytes(CF::Data)));
        // A date after today is a typing slip: taken as the latest, it would hide the renewal due.
        if (!issued || *issued > today) {
            if (keep == Keep::TextsAndUndated) {
                reading.undated.push_back({number, FormatCertificateLine(record) + "  (" +
                                                       std::string(issued ? kDateAfterToday : kNotADate) + ")"});
            }
            return;
        }
        if (*issued < firstListed) return;
        const int daysLeft = DaysBetween(today, LastValidDay(*issued));
        reading.key.clear();
        AppendPersonKey(StoredBytes(record.FieldBytes(CF::Paziente)), StoredBytes(record.FieldBytes(CF::DataNasc)),
                        reading.key);
        const auto [kept, isNew] = reading.latest.FindOrAdd(reading.key);
        // The later record wins between equal dates of issue.
        if (!isNew && *issued < kept.issued) return;
        kept.issued = *issued;
        kept.number = number;
        kept.daysLeft = daysLeft;
        if (daysLeft <= comingDays && keep == Keep::TextsAndUndated) {
            if (kept.texts < 0) {
                kept.texts = static_cast<std::int32_t>(reading.texts.size());
                reading.texts.emplace_back();
            }
            reading.texts[static_cast<std::size_t>(kept.texts)] = {record.Text(CF::Paziente), record.Text(CF::DataNasc),
                                                                   record.Text(CF::Data)};
        }
    }
};

// Joins what a later part of the archive gathered to what the part before it did, as if one
// reading had gone on: a person's certificate in the later part wins unless issued earlier.
void JoinLater(LatestReading& earlier, LatestReading&& later) {
    std::ranges::move(later.undated, std::back_inserter(earlier.undated));
    for (const auto& entry : later.latest.Entries()) {
        const Latest& theirs = entry.value;
        const auto [kept, isNew] = earlier.latest.FindOrAdd(later.latest.KeyOf(entry));
        if (!isNew && theirs.issued < kept.issued) continue;
        const std::int32_t keptTexts = kept.texts;
        kept = theirs;
        kept.texts = keptTexts;
        if (theirs.texts < 0) continue;
        if (kept.texts < 0) {
            kept.texts = static_cast<std::int32_t>(earlier.texts.size());
            earlier.texts.emplace_back();
        }
        earlier.texts[static_cast<std::size_t>(kept.texts)] = std::move(later.texts[static_cast<std::size_t>(theirs.texts)]);
    }
}

// Every person's latest certificate when it lists within window, with texts and undated
// certificates as keep asks.
ArchiveStatus ReadLatestCertificates(const std::filesystem::path& programFolder, const CalendarDate& today,
                                     const RenewalWindow& window, Keep keep, LatestReading& reading) {
    const LatestGatherer gatherer{today, FirstIssueEndingFrom(AddDays(today, -window.expiredDays)), window.comingDays,
                                  keep};
    return CertificateArchive::ScanGathering(programFolder, reading, gatherer, JoinLater);
}

// Gives each certificate due the telephone of the patient card of the same person; of several
// such cards the last in the archive that has one.
ArchiveStatus JoinTelephones(const std::filesystem::path& programFolder, std::vector<DueCertificate>& due,
                             const std::vector<std::string_view>& keys) {
    KeyedTable<std::size_t> byKey;
    for (std::size_t i = 0; i < due.size(); ++i) byKey.FindOrAdd(keys[i]).first = i;
    std::string key;
    return ScanPatientArchive(programFolder, [&](std::int32_t, const TSchedaPaziente& card) {
        key.clear();
        AppendPersonKey(StoredBytes(card.FieldBytes(PF::Paziente)), StoredBytes(card.FieldBytes(PF::DataNasc)), key);
        if (const std::size_t* found = byKey.Find(key)) {
            if (std::string telephone = PreferredTelephone(card); !telephone.empty()) {
                due[*found].telephone = std::move(telephone);
            }
        }
        return true;
    });
}

}  // namespace

std::string PersonKey(std::string_view storedName, std::string_view storedBirthDate) {
    std::string key;
    AppendPersonKey(storedName, storedBirthDate, key);
    return key;
}

ArchiveStatus BuildRenewalRegister(const std::filesystem::path& programFolder, const CalendarDate& today,
                                   const RenewalWindow& window, RenewalRegister& result) {
    LatestReading reading;
    const ArchiveStatus read = ReadLatestCertificates(programFolder, today, window, Keep::TextsAndUndated, reading);
    std::ranges::move(reading.undated, std::back_inserter(result.undated));
    if (!read) return read;
    LatestByPerson& latest = reading.latest;
    std::vector<ListedTexts>& texts = reading.texts;

    std::vector<std::pair<DueCertificate, std::string_view>> due;
    for (const auto& entry : latest.Entries()) {
        const Latest& certificate = entry.value;
        if (certificate.daysLeft > window.comingDays) continue;
        ListedTexts& listed = texts[static_cast<std::size_t>(certificate.texts)];
        due.push_back({{certificate.number,
                        std::move(listed.name),
                        std::move(listed.birthDate),
                        std::move(listed.issued),
                        LastValidDay(certificate.issued),
                        certificate.daysLeft,
                        {}},
                       latest.KeyOf(entry)});
    }
    std::ranges::sort(due, [](const auto& a, const auto& b) {
        return std::tie(a.first.expiry, a.first.name, a.first.number) <
               std::tie(b.first.expiry, b.first.name, b.first.number);
    });
    std::vector<std::string_view> keys;
    result.due.reserve(due.size());
    keys.reserve(due.size());
    for (auto& [certificate, key] : due) {
        result.due.push_back(std::move(certificate));
        keys.push_back(key);
    }
    if (result.due.empty()) return {};
    return JoinTelephones(programFolder, result.due, keys);
}

ArchiveResult<int> CountComingRenewals(const std::filesystem::path& programFolder, const CalendarDate& today,
                                       int comingDays) {
    LatestReading reading;
    if (ArchiveStatus read = ReadLatestCertificates(programFolder, today, {0, comingDays}, Keep::DatesOnly, reading);
        !read)
        return read.failure();
    return static_cast<int>(std::ranges::count_if(reading.latest.Entries(), [&](const auto& entry) {
        return entry.value.daysLeft <= comingDays;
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

// Name, birth date, last valid day, days left and telephone first, where the list shows them
// without scrolling; the date of issue after them.
std::string RenewalLine(const DueCertificate& due) {
    constexpr std::size_t kNameWidth = 22;
    constexpr std::size_t kTelephoneWidth = 15;
    char days[16];
    std::snprintf(days, sizeof days, "%4d gg", due.daysLeft);
    std::string line = PaddedColumn(due.name, kNameWidth);
    line += "  " + PaddedColumn(due.birthDate, 10);
    line += "  Scade " + FormatShortDate(due.expiry);
    line += "  " + std::string(days) + "  ";
    // A longer telephone stays whole: a digit cut off would call someone else.
    const std::size_t telephoneStart = line.size();
    AppendOneLine(due.telephone, line);
    const std::size_t characters = Utf8Characters(std::string_view(line).substr(telephoneStart));
    if (characters < kTelephoneWidth) line.append(kTelephoneWidth - characters, ' ');
    line += "  Emesso il ";
    AppendOneLine(due.issued, line);
    return line;
}

SpreadsheetRow RenewalRow(const DueCertificate& due) {
    return {due.name,     due.birthDate, due.issued, FormatShortDate(due.expiry), std::to_string(due.daysLeft),
            due.telephone};
}

}  // namespace brevano
