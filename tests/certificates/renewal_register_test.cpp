// The renewal register: the latest certificate of each person, the days around today it lists,
// the patient's telephone, and the certificates whose date of issue is no date.
#include "certificates/renewal_register.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "certificates/renewal_fixture.h"
#include "certificates/renewal_settings.h"
#include "core/certificate_archive.h"
#include "core/certificate_expiry.h"
#include "core/read_ahead.h"
#include "core/text_codec.h"

namespace brevano {
namespace {

using test::IssuedFor;
using test::kToday;

// The three fields of a due certificate that most tests compare. The defaulted operator== lets
// whole vectors be checked at once.
struct Listed {
    std::string name;
    std::int32_t number;
    int daysLeft;
    bool operator==(const Listed&) const = default;
};

// Keeps the register's own order, so comparing its result also checks the sorting by days left,
// from the longest expired to the last to end.
std::vector<Listed> Due(const RenewalRegister& built) {
    std::vector<Listed> listed;
    for (const DueCertificate& due : built.due) listed.push_back({due.name, due.number, due.daysLeft});
    return listed;
}

// A failed build is recorded but does not stop the test, and the register is returned as it
// stands. Tests that index into it check its size first.
RenewalRegister Build(const test::TempFolder& folder, RenewalWindow window = {}) {
    RenewalRegister built;
    EXPECT_TRUE(BuildRenewalRegister(folder.path(), kToday, window, built));
    return built;
}

// The key is made from names in Windows-1252, so the UTF-8 literals are converted first. The birth
// dates here are plain ASCII and need no conversion.
bool SamePerson(const char* name1, const char* birth1, const char* name2, const char* birth2) {
    return PersonKey(Utf8ToWindows1252(name1), birth1) == PersonKey(Utf8ToWindows1252(name2), birth2);
}

// Names are compared without case, blanks, apostrophes, hyphens and accents, with "Œ" equal to
// "OE". Birth dates are compared as dates, so 1/2/1980 equals 01/02/1980 but not 02/01/1980. A
// text that is no date is compared as text: "n.d." equals "N.D.", while "nd" without the dots is
// another person.
TEST(RenewalRegister, OnePersonIsTheSameNameAndBirthDateWithoutRegardToCaseBlanksAccentsAndApostrophes) {
    EXPECT_TRUE(SamePerson("ROSSI MARIO", "01/02/1980", "rossi mario", "01/02/1980"));
    EXPECT_TRUE(SamePerson("Rossi  Mario ", "01/02/1980", " ROSSI MARIO", "1/2/1980"));
    EXPECT_TRUE(SamePerson("De Luca Nicolò", "01/02/1980", "DELUCA NICOLÒ", "01/02/1980"));
    EXPECT_TRUE(SamePerson("Ševčík Œdipe", "n.d.", "SEVCIK OEDIPE", "N.D."));
    EXPECT_TRUE(SamePerson("Nicolò Bianchi", "01/02/1980", "Nicolo' Bianchi", "01/02/1980"));
    EXPECT_TRUE(SamePerson("Nicolo' Bianchi", "01/02/1980", "Nicolo Bianchi", "1/2/1980"));
    EXPECT_TRUE(SamePerson("D'Angelo-Sforza Çelik", "01/02/1980", "DANGELO SFORZA CELIK", "01/02/1980"));
    EXPECT_FALSE(SamePerson("Rossi Mario", "01/02/1980", "Rossi Mario", "02/01/1980"));
    EXPECT_FALSE(SamePerson("Rossi Mario", "01/02/1980", "Rossi Maria", "01/02/1980"));
    EXPECT_FALSE(SamePerson("Nicolò Bianchi", "01/02/1980", "Nicola Bianchi", "01/02/1980"));
    EXPECT_FALSE(SamePerson("Rossi Mario", "n.d.", "Rossi Mario", "nd"));
}

// The spellings of one name are one line, with the telephone of the card under any of them.
TEST(RenewalRegister, AccentVariantsOfANameAreOnePerson) {
    test::TempFolder folder;
    test::StoreRecords(folder.path(), {
                                          test::Issued("Nicolò Bianchi", "05/06/1990", IssuedFor(-10)),
                                          test::Issued("Nicolo' Bianchi", "05/06/1990", IssuedFor(8)),
                                      });
    test::AppendCards(folder.path(), {test::PatientCard("NICOLO BIANCHI", "5/6/1990", {"0331234567", "", "", ""})});
    const RenewalRegister built = Build(folder);
    // The second record is the later one, so the line takes its spelling and its number. The card
    // is written in a third way, without accent or apostrophe, and its telephone is still found.
    EXPECT_EQ(Due(built), (std::vector<Listed>{{"Nicolo' Bianchi", 2, 8}}));
    ASSERT_EQ(built.due.size(), 1u);
    EXPECT_EQ(built.due[0].telephone, "0331234567");
    EXPECT_EQ(CountComingRenewals(folder.path(), kToday, 30).value(), 1);
}

// A date of issue after today (a slip confirmed at the question, or an older archive's) renews no
// one: it is listed apart with its reason, and the person's renewal due stays in the register and
// in the launcher's count.
TEST(RenewalRegister, ACertificateDatedAfterTodayIsListedApartAndTheRenewalDueStays) {
    test::TempFolder folder;
    test::StoreRecords(folder.path(),
                       {
                           test::Issued("Bianchi Nicolò", "03/03/1990", "28/12/2025"),  // 1: due in 12 days
                           test::Issued("Bianchi Nicolò", "03/03/1990", "28/12/2062"),  // 2: a slip
                           test::Issued("Verdi Luca", "04/04/2004", IssuedFor(5)),      // 3: renewed by 4
                           test::Issued("Verdi Luca", "04/04/2004", "15/12/2026"),      // 4: today is no slip
                           test::Issued("Neri Paola", "06/06/2006", IssuedFor(-2)),     // 5
                           test::Issued("Neri Paola", "06/06/2006", "16/12/2026"),      // 6: tomorrow is
                           test::Issued("Gialli Ugo", "07/07/2007", "31/02/2026"),      // 7: no date
                       });
    const RenewalRegister built = Build(folder);
    // Record 1, issued 28/12/2025, is valid through 27/12/2026, 12 days after today. Record 4
    // bears today's date and counts, so record 3 drops out although it has 5 days left. Record 6
    // is dated tomorrow and does not count, so record 5 stays with -2.
    EXPECT_EQ(Due(built), (std::vector<Listed>{{"Neri Paola", 5, -2}, {"Bianchi Nicolò", 1, 12}}));
    ASSERT_EQ(built.undated.size(), 3u);
    // Certificates set aside keep the order of the file. The two blanks after each date are part
    // of the line, so the check also covers where the date's column ends.
    const std::pair<std::int32_t, const char*> undated[] = {
        {2, "Data emissione: 28/12/2062  "},
        {6, "Data emissione: 16/12/2026  "},
        {7, "Data emissione: 31/02/2026  "},
    };
    for (std::size_t i = 0; i < built.undated.size(); ++i) {
        EXPECT_EQ(built.undated[i].number, undated[i].first);
        EXPECT_NE(built.undated[i].line.find(undated[i].second), std::string::npos) << built.undated[i].line;
    }
    EXPECT_TRUE(built.undated[0].line.ends_with("  (è successiva a oggi)")) << built.undated[0].line;
    EXPECT_TRUE(built.undated[1].line.ends_with("  (è successiva a oggi)")) << built.undated[1].line;
    EXPECT_TRUE(built.undated[2].line.ends_with("  (non è una data reale)")) << built.undated[2].line;
    // The expired certificate, at -2 days, is in the register but not in this count, which takes
    // those still valid.
    EXPECT_EQ(CountComingRenewals(folder.path(), kToday, 30).value(), 1) << "Bianchi Nicolò";

    // Once that day has come, the certificate is the person's latest like any other.
    const CalendarDate later{2062, 12, 28};
    // On 28/12/2062 record 2 bears the date of the day itself, so it is no longer set aside and
    // runs for another year, outside the window. The other dated certificates ended long before.
    // What remains apart is record 7, whose date exists in no year.
    RenewalRegister then;
    ASSERT_TRUE(BuildRenewalRegister(folder.path(), later, {}, then));
    EXPECT_TRUE(then.due.empty());
    EXPECT_EQ(then.undated.size(), 1u);
    EXPECT_EQ(CountComingRenewals(folder.path(), later, 30).value(), 0);
}

TEST(RenewalRegister, EachPersonIsListedByTheLatestCertificateOnly) {
    test::TempFolder folder;
    test::StoreRecords(folder.path(),
                       {
                           test::Issued("Rossi Mario", "01/02/1980", IssuedFor(-40)),  // 1: renewed by 2
                           test::Issued("ROSSI  MARIO", "1/2/1980", IssuedFor(10)),    // 2: the latest
                           test::Issued("Rossi Mario", "05/05/1990", IssuedFor(-5)),   // 3: a namesake
                           test::Issued("Bianchi Anna", "03/03/2003", IssuedFor(20)),  // 4
                           test::Issued("BIANCHI ANNA", "03/03/2003", IssuedFor(20)),  // 5: same day, later record
                           test::Issued("Verdi Luca", "04/04/2004", IssuedFor(15)),    // 6: renewed by 7
                           test::Issued("Verdi Luca", "04/04/2004", IssuedFor(200)),   // 7: not due
                           test::Issued("Neri Paola", "06/06/2006", IssuedFor(25)),    // 8: still the latest of hers
                           test::Issued("Neri Paola", "06/06/2006", "31/02/2026"),     // 9: no date
                           test::Issued("Gialli Ugo", "07/07/2007", IssuedFor(60)),    // 10: not due
                       });
    const RenewalRegister built = Build(folder);
    // Record 3 has the name of record 1 but another birth date and so gets its own line. Records 4
    // and 5 have the same day of issue, and the later in the file wins. Record 9 has no real date
    // and cannot replace record 8, but is set aside under its own number.
    EXPECT_EQ(Due(built), (std::vector<Listed>{
                              {"Rossi Mario", 3, -5},
                              {"ROSSI  MARIO", 2, 10},
                              {"BIANCHI ANNA", 5, 20},
                              {"Neri Paola", 8, 25},
                          }));
    ASSERT_EQ(built.undated.size(), 1u);
    EXPECT_EQ(built.undated[0].number, 9);
    EXPECT_TRUE(built.undated[0].line.starts_with("Neri Paola")) << built.undated[0].line;
    EXPECT_NE(built.undated[0].line.find("Data emissione: 31/02/2026"), std::string::npos);
}

// An archive long enough to be read in two halves at once, a person's certificates on both
// sides of the middle: the halves' findings join as one reading in file order would.
TEST(RenewalRegister, CertificatesOfOnePersonInBothHalvesOfALongArchive) {
    const std::vector<TSchedaCertificato> earlier = {
        test::Issued("Rossi Mario", "01/02/1980", IssuedFor(-40)),  // renewed in the later half
        test::Issued("Bianchi Anna", "03/03/2003", IssuedFor(20)),  // the later half's of the same day wins
        test::Issued("Verdi Luca", "04/04/2004", IssuedFor(15)),    // renewed, not due
        test::Issued("Neri Paola", "06/06/2006", IssuedFor(25)),    // later only one with no date
        test::Issued("Bruno Elsa", "08/08/2008", IssuedFor(28)),    // later only an older one
        test::Issued("Gialli Ugo", "07/07/2007", "31/02/2026"),     // no date
    };
    const std::vector<TSchedaCertificato> later = {
        test::Issued("ROSSI  MARIO", "1/2/1980", IssuedFor(10)),
        test::Issued("BIANCHI ANNA", "03/03/2003", IssuedFor(20)),
        test::Issued("Verdi Luca", "04/04/2004", IssuedFor(200)),
        test::Issued("Neri Paola", "06/06/2006", "31/02/2026"),
        test::Issued("Bruno Elsa", "08/08/2008", IssuedFor(5)),
        test::Issued("Viola Rita", "09/09/2009", IssuedFor(3)),  // in the later half only
    };
    constexpr std::int32_t kCount = 3000;
    constexpr std::int32_t kEarlierFrom = 100;
    constexpr std::int32_t kLaterFrom = 2500;
    // These two checks keep the test meaningful if the constants change: the archive must be long
    // enough to be split, the earlier group must end before the middle, and the later one must
    // begin more than a block after it, so that neither group straddles the cut.
    static_assert(WorthTwoParts(kCount, CertificateLayout::kSize));
    static_assert(kEarlierFrom + 10 < kCount / 2 && kLaterFrom > kCount / 2 + RecordsPerBlock(CertificateLayout::kSize));
    std::vector<TSchedaCertificato> records;
    for (std::int32_t number = 1; number <= kCount; ++number) {
        // For numbers below the group's start the difference is negative and becomes a huge
        // unsigned value, which is why the condition tests the number first and the index second.
        // Number 100 gives index 0, 105 gives 5, and 106 is past the six records and gets a
        // filler.
        const std::size_t earlierAt = static_cast<std::size_t>(number - kEarlierFrom);
        const std::size_t laterAt = static_cast<std::size_t>(number - kLaterFrom);
        if (number >= kEarlierFrom && earlierAt < earlier.size()) {
            records.push_back(earlier[earlierAt]);
        } else if (number >= kLaterFrom && laterAt < later.size()) {
            records.push_back(later[laterAt]);
        } else {  // long ended: read and passed over
            records.push_back(test::Issued("Altro " + std::to_string(number), "01/01/1950", "02/01/2000"));
        }
    }
    test::TempFolder folder;
    test::StoreRecords(folder.path(), records);

    const RenewalRegister built = Build(folder);
    // The number shows which half won. Index 5 of the later group is record 2505, and index 3 of
    // the earlier one is record 103, kept because its rival 2503 has no date. Record 104 stays
    // with 28 days against the 5 of record 2504, although that one comes later in the file. The
    // person renewed at 200 days is absent.
    EXPECT_EQ(Due(built), (std::vector<Listed>{
                              {"Viola Rita", kLaterFrom + 5, 3},
                              {"ROSSI  MARIO", kLaterFrom, 10},
                              {"BIANCHI ANNA", kLaterFrom + 1, 20},
                              {"Neri Paola", kEarlierFrom + 3, 25},
                              {"Bruno Elsa", kEarlierFrom + 4, 28},
                          }));
    std::vector<std::int32_t> undated;
    for (const UndatedCertificate& certificate : built.undated) undated.push_back(certificate.number);
    // The undated certificates of the two halves are joined in file order: 105 from the first,
    // then 2503 from the second.
    EXPECT_EQ(undated, (std::vector<std::int32_t>{kEarlierFrom + 5, kLaterFrom + 3}));
    const ArchiveResult<int> counted = CountComingRenewals(folder.path(), kToday, 30);
    ASSERT_TRUE(counted);
    EXPECT_EQ(*counted, 5);
}

TEST(RenewalRegister, TheWindowTakesExactlyTheDaysChosenOnEitherSide) {
    test::TempFolder folder;
    const int days[] = {-31, -30, -1, 0, 1, 30, 31};
    std::vector<TSchedaCertificato> records;
    // A name tells persons apart by its letters and digits, not by a minus sign.
    for (const int left : days) {
        // Without the word, -1 and 1 would give the same letters and digits, and with the shared
        // birth date the two certificates would be one person's, of which the register lists the
        // latest alone.
        const std::string name = "Giorni " + std::string(left < 0 ? "meno " : "") + std::to_string(std::abs(left));
        records.push_back(test::Issued(name, "01/01/2000", IssuedFor(left)));
    }
    test::StoreRecords(folder.path(), records);

    // Both ends of the window belong to it: {30, 30} takes -30 and 30 but neither -31 nor 31, and
    // {0, 0} takes just the certificate that ends today. The first number looks back, the second
    // ahead.
    const struct {
        RenewalWindow window;
        std::vector<int> listed;
    } cases[] = {
        {{30, 30}, {-30, -1, 0, 1, 30}},
        {{0, 0}, {0}},
        {{1, 31}, {-1, 0, 1, 30, 31}},
        {{365, 365}, {-31, -30, -1, 0, 1, 30, 31}},
    };
    for (const auto& c : cases) {
        std::vector<int> listed;
        // The loop may run over a member of the temporary register: binding the range to that
        // member keeps the whole object alive until the loop ends.
        for (const DueCertificate& due : Build(folder, c.window).due) listed.push_back(due.daysLeft);
        EXPECT_EQ(listed, c.listed) << c.window.expiredDays << " / " << c.window.comingDays;
    }
    // The launcher counts those still valid within the days ahead.
    EXPECT_EQ(CountComingRenewals(folder.path(), kToday, 30).value(), 3);
    // With 30 days ahead the certificates at 0, 1 and 30 days were counted. With none ahead, the
    // one ending today remains: its last day is still a valid one.
    EXPECT_EQ(CountComingRenewals(folder.path(), kToday, 0).value(), 1);
}

// Certificates issued on every day around two leap days, looked at from days around their
// ends: the register lists exactly those whose last valid day falls within the window, and the
// launcher counts those of them still valid.
TEST(RenewalRegister, AroundLeapDaysTheWindowTakesExactlyTheCertificatesEndingInIt) {
    test::TempFolder folder;
    std::vector<TSchedaCertificato> records;
    std::vector<CalendarDate> issued;
    // Ten days from each start: 24/02/2023 to 05/03/2023, whose certificates end around
    // 29/02/2024, and 24/02/2024 to 04/03/2024, which includes the leap day as a date of issue.
    for (const CalendarDate first : {CalendarDate{2023, 2, 24}, CalendarDate{2024, 2, 24}}) {
        for (int day = 0; day < 10; ++day) {
            issued.push_back(AddDays(first, day));
            // The running number in the name makes every certificate a different person's; under
            // one name the later would renew the earlier and the register would list fewer.
            records.push_back(
                test::Issued("Giorno " + std::to_string(records.size()), "01/01/2000", FormatShortDate(issued.back())));
        }
    }
    test::StoreRecords(folder.path(), records);

    for (const CalendarDate firstToday : {CalendarDate{2024, 2, 25}, CalendarDate{2025, 2, 25}}) {
        for (int day = 0; day < 6; ++day) {
            const CalendarDate today = AddDays(firstToday, day);
            for (const RenewalWindow window : {RenewalWindow{0, 0}, RenewalWindow{1, 1}, RenewalWindow{2, 0}}) {
                std::vector<std::int32_t> expected;
                int coming = 0;
                for (std::size_t i = 0; i < issued.size(); ++i) {
                    // The expected result is worked out day by day from the calendar functions,
                    // over all twenty certificates, so the register's own way of choosing records
                    // is checked against a plain count. Record numbers are the index plus one.
                    const int left = DaysBetween(today, LastValidDay(issued[i]));
                    if (left >= -window.expiredDays && left <= window.comingDays)
                        expected.push_back(static_cast<std::int32_t>(i + 1));
                    if (left >= 0 && left <= window.comingDays) ++coming;
                }
                RenewalRegister built;
                ASSERT_TRUE(BuildRenewalRegister(folder.path(), today, window, built));
                std::vector<std::int32_t> listed;
                for (const DueCertificate& due : built.due) listed.push_back(due.number);
                // The register sorts by days left, while the expected numbers rise in file order.
                // Two certificates can also end together: those issued on 29/02/2024 and
                // 01/03/2024 both end on 28/02/2025. Sorting leaves just the choice of records to
                // compare.
                std::ranges::sort(listed);
                const std::string when = FormatShortDate(today) + " " + std::to_string(window.expiredDays) + "/" +
                                         std::to_string(window.comingDays);
                EXPECT_EQ(listed, expected) << when;
                EXPECT_EQ(CountComingRenewals(folder.path(), today, window.comingDays).value(), coming) << when;
            }
        }
    }
}

TEST(RenewalRegister, TheLastValidDayAndTheDaysLeftCountFromTheDateOfIssue) {
    test::TempFolder folder;
    test::StoreRecords(folder.path(),
                       {
                           test::Issued("Bisestile", "01/01/2000", "29/02/2024"),  // 28/02/2025: long expired
                           test::Issued("Capodanno", "01/01/2000", "01/01/2026"),  // 31/12/2026
                           test::Issued("Ieri", "01/01/2000", "15/12/2025"),       // 14/12/2026
                       });
    const RenewalRegister built = Build(folder, {kMaxRenewalDays, kMaxRenewalDays});
    // The certificate of 29/02/2024 ended on 28/02/2025, 655 days before today, which is beyond
    // the widest choice of days. The 300 days added in the last check bring it in, at the front
    // because it expired longest ago.
    ASSERT_EQ(built.due.size(), 2u);
    EXPECT_EQ(built.due[0].expiry, (CalendarDate{2026, 12, 14}));
    EXPECT_EQ(built.due[0].daysLeft, -1);
    EXPECT_EQ(built.due[1].expiry, (CalendarDate{2026, 12, 31}));
    EXPECT_EQ(built.due[1].daysLeft, 16);
    EXPECT_EQ(Build(folder, {kMaxRenewalDays + 300, 0}).due.front().name, "Bisestile");
}

TEST(RenewalRegister, ThePatientsTelephoneComesFromTheCardOfTheSamePerson) {
    test::TempFolder folder;
    test::StoreRecords(folder.path(), {
                                          test::Issued("Rossi Mario", "01/02/1980", IssuedFor(1)),
                                          test::Issued("Bianchi Anna", "03/03/2003", IssuedFor(2)),
                                          test::Issued("Verdi Luca", "04/04/2004", IssuedFor(3)),
                                          test::Issued("Neri Paola", "06/06/2006", IssuedFor(4)),
                                      });
    test::AppendCards(
        folder.path(),
        {
            test::PatientCard("ROSSI MARIO", "1/2/1980", {"333 1111111", "333 2222222", "", ""}),
            test::PatientCard("Bianchi Anna", "03/03/2003", {"", "", "0543 111", "0543 222"}),
            test::PatientCard("Verdi Luca", "05/04/2004", {"347 0000000", "", "", ""}),  // another birth date
            test::PatientCard("Neri Paola", "06/06/2006", {"06 111", "", "", ""}),
            test::PatientCard("neri paola", "06/06/2006", {"", "", "", ""}),         // no telephone: the earlier stays
            test::PatientCard("Neri  Paola", "06/06/2006", {"06 999", "", "", ""}),  // the last card wins
        });
    std::vector<std::string> telephones;
    for (const DueCertificate& due : Build(folder).due) telephones.push_back(due.telephone);
    // The certificates were issued for 1 to 4 days left, so the telephones come in the order of
    // the records. The third person's card has another birth date and gives none. For the fourth
    // the last card with a telephone wins, and the empty one between does not erase the earlier
    // number.
    EXPECT_EQ(telephones, (std::vector<std::string>{"333 1111111", "0543 111", "", "06 999"}));
}

TEST(RenewalRegister, ThePreferredTelephoneIsTheFirstNotEmpty) {
    const struct {
        test::Telephones telephones;
        const char* preferred;
    } cases[] = {
        {{"1", "2", "3", "4"}, "1"}, {{"", "2", "3", "4"}, "2"}, {{"", "", "3", "4"}, "3"},
        {{"", "", "", "4"}, "4"},    {{"", "", "", ""}, ""},
    };
    for (const auto& c : cases) {
        // The aggregate lists the telephones in the order they are tried: preferred, mobile, home,
        // office. With none filled in, the result is an empty string and not an error.
        EXPECT_EQ(PreferredTelephone(test::PatientCard("X", "01/01/2000", c.telephones)), c.preferred);
    }
}

TEST(RenewalRegister, WithNothingDueThePatientArchiveIsNotRead) {
    test::TempFolder folder;
    test::StoreRecords(folder.path(), {test::Issued("Verdi Luca", "04/04/2004", IssuedFor(200))});
    EXPECT_TRUE(Build(folder).due.empty());
    // The missing file is the sign looked for: with no certificate due there is no telephone to
    // find, and the patient archive is left alone, not even created.
    EXPECT_FALSE(std::filesystem::exists(folder / "Pazienti.pro"));
}

TEST(RenewalRegister, AnUnreadableArchiveIsAFailureWithNothingListed) {
    test::TempFolder folder;
    std::filesystem::create_directory(folder / "Certificati.pro");
    RenewalRegister built;
    EXPECT_FALSE(BuildRenewalRegister(folder.path(), kToday, {}, built));
    EXPECT_TRUE(built.due.empty());
    // A failed count gives a result without a value, which is different from a count of zero.
    EXPECT_FALSE(CountComingRenewals(folder.path(), kToday, 30));
}

TEST(RenewalRegister, TheLineAndTheSpreadsheetRowOfACertificateDue) {
    DueCertificate due;
    due.name = "D'Angelo Nicolò";
    due.birthDate = "3/11/2011";
    due.issued = "10/12/2025";
    due.expiry = {2026, 12, 9};
    due.daysLeft = -6;
    due.telephone = "347 1234567";
    EXPECT_EQ(RenewalLine(due),
              "D'Angelo Nicolò         3/11/2011   Scade 09/12/2026    -6 gg  347 1234567      Emesso il 10/12/2025");
    // The row holds the same data as bare cells: no captions, no padding, the birth date as it was
    // typed, the expiry written with two-digit day and month, and the days left as signed text.
    EXPECT_EQ(RenewalRow(due),
              (SpreadsheetRow{"D'Angelo Nicolò", "3/11/2011", "10/12/2025", "09/12/2026", "-6", "347 1234567"}));
    // A telephone longer than its column stays whole.
    due.telephone = "+39 347 1234567 int. 2";
    EXPECT_EQ(RenewalLine(due),
              "D'Angelo Nicolò         3/11/2011   Scade 09/12/2026    -6 gg  +39 347 1234567 int. 2  Emesso il "
              "10/12/2025");
}

TEST(RenewalRegister, TheLaunchersLineSaysHowManyAndWithinWhen) {
    // The wording turns on both numbers: a count of 1 takes the singular, while 1 day ahead
    // becomes "entro domani" and 0 days "oggi".
    EXPECT_EQ(ComingRenewalsLine(12, 30), "12 certificati in scadenza nei prossimi 30 giorni");
    EXPECT_EQ(ComingRenewalsLine(1, 30), "1 certificato in scadenza nei prossimi 30 giorni");
    EXPECT_EQ(ComingRenewalsLine(2, 1), "2 certificati in scadenza entro domani");
    EXPECT_EQ(ComingRenewalsLine(3, 0), "3 certificati in scadenza oggi");
}

TEST(RenewalRegister, TheDaysChosenAreKeptInTheirOwnSection) {
    test::TempFolder folder;
    // With no settings file in the folder both sides of the window are 30 days.
    EXPECT_EQ(ReadRenewalWindow(folder.path()).expiredDays, 30);
    EXPECT_EQ(ReadRenewalWindow(folder.path()).comingDays, 30);
    test::WriteBytes(folder / "Talmiro.ini", "[Certificato Medico]\r\nMedico Certificatore=Dott. Rossi\r\n");
    ASSERT_TRUE(WriteRenewalWindow(folder.path(), {7, 60}));
    // Comparing the whole file shows that the section already there is kept byte for byte and the
    // new one is added after it.
    EXPECT_EQ(test::ReadBytes(folder / "Talmiro.ini"),
              "[Certificato Medico]\r\nMedico Certificatore=Dott. Rossi\r\n"
              "[Certificati in scadenza]\r\nGiorni dalla scadenza=7\r\nGiorni alla scadenza=60\r\n");
    EXPECT_EQ(ReadRenewalWindow(folder.path()).expiredDays, 7);
    EXPECT_EQ(ReadRenewalWindow(folder.path()).comingDays, 60);
    test::WriteBytes(folder / "Talmiro.ini",
                     "[Certificati in scadenza]\r\nGiorni dalla scadenza=-1\r\n"
                     "Giorni alla scadenza=molti\r\n");
    // A negative number and a word are both refused, and each falls back to 30 days instead of
    // failing the reading.
    EXPECT_EQ(ReadRenewalWindow(folder.path()).expiredDays, 30);
    EXPECT_EQ(ReadRenewalWindow(folder.path()).comingDays, 30);
}

}  // namespace
}  // namespace brevano
