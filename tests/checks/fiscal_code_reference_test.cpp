// Our codes against an independent implementation: Debian's python3-codicefiscale computes the
// same few hundred generated particulars, and reads our codes back.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "checks/card_fiscal_code.h"
#include "checks/codice_fiscale_build.h"
#include "checks/codice_fiscale_decode.h"
#include "support/temp_folder.h"

namespace brevano {
namespace {

// Reads "surname|name|year|month|day|sex|place" lines, writes "code|dd-mm-yy|sex" lines.
constexpr const char* kReference = R"(
import codicefiscale, datetime, sys
with open(sys.argv[1]) as particulars, open(sys.argv[2], "w") as out:
    for line in particulars:
        surname, name, year, month, day, sex, place = line.rstrip("\n").split("|")
        code = codicefiscale.build(surname, name, datetime.date(int(year), int(month), int(day)), sex, place)
        out.write("%s|%s|%s\n" % (code, codicefiscale.get_birthday(code), codicefiscale.get_sex(code)))
)";

// Names of every shape the rules care about: short ones, many consonants, few, blanks and
// apostrophes.
std::string GeneratedWord(std::mt19937& random) {
    static constexpr std::array<const char*, 24> kSyllables = {
        "ro", "ssi", "ma", "ri", "o", "gian", "fran", "co", "bru", "nel", "la", "de", "lu", "ca",
        "a", "e", "str", "zz", "y", "hu", "x", "ph", "qu", "ia"};
    // Both bounds are inclusive, so a word has at least one syllable and word[0] below is a real
    // letter.
    std::uniform_int_distribution<std::size_t> count(1, 4);
    std::uniform_int_distribution<std::size_t> syllable(0, kSyllables.size() - 1);
    std::string word;
    for (std::size_t i = count(random); i > 0; --i) word += kSyllables[syllable(random)];
    // Holds because each syllable starts with a small ASCII letter: 'r' - 'a' + 'A' is 'R'.
    word[0] = static_cast<char>(word[0] - 'a' + 'A');
    return word;
}

std::string GeneratedName(std::mt19937& random) {
    // The two empty joins run the words together, with a capital in the middle, so half of the
    // joined names have no separator.
    static constexpr std::array<const char*, 4> kJoins = {" ", "'", "", ""};
    std::string name = GeneratedWord(random);
    if (std::uniform_int_distribution<int>(0, 3)(random) == 0) {
        name += kJoins[std::uniform_int_distribution<std::size_t>(0, kJoins.size() - 1)(random)] +
                GeneratedWord(random);
    }
    return name;
}

// Runs the reference on people, and compares its codes with ours (one for each person), and
// what it reads back from ours.
void ExpectTheReferenceAgrees(const std::vector<PersonParticulars>& people, const std::vector<std::string>& codes) {
    test::TempFolder folder;
    std::ofstream input(folder / "particulars.txt");
    // The fields are not escaped: the script splits at '|' and unpacks exactly seven values, so no
    // name may contain that character or a line break.
    for (const PersonParticulars& p : people) {
        input << p.surname << '|' << p.name << '|' << p.birthDate.year << '|' << p.birthDate.month << '|'
              << p.birthDate.day << '|' << p.sex << '|' << p.placeCode << '\n';
    }
    // Closed before the script runs, since lines still in the stream's buffer would be missing
    // from what it reads. The block below does the same for the script through the stream's
    // destructor.
    input.close();
    {
        std::ofstream script(folder / "reference.py");
        script << kReference;
    }
    // Debian's own interpreter, where Debian's package lives.
    const std::string command = "/usr/bin/python3 '" + (folder / "reference.py").string() + "' '" +
                                (folder / "particulars.txt").string() + "' '" + (folder / "codes.txt").string() + "'";
    // A failed ASSERT returns from this function only, which is why the function has to be void. A
    // missing Python package or an exception in the script gives a status other than 0 and stops
    // here.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    std::ifstream output(folder / "codes.txt");
    std::string line;
    std::size_t compared = 0;
    constexpr CalendarDate kToday{2026, 12, 15};
    // The script writes one line for each line it reads, in the same order, so output line i
    // belongs to people[i] and codes[i].
    for (std::size_t i = 0; i < people.size(); ++i) {
        const PersonParticulars& person = people[i];
        ASSERT_TRUE(std::getline(output, line)) << "the reference stopped after " << compared;
        std::istringstream fields(line);
        std::string code;
        std::string birthday;
        std::string sex;
        std::getline(fields, code, '|');
        std::getline(fields, birthday, '|');
        std::getline(fields, sex, '|');
        const std::string& ours = codes[i];
        EXPECT_EQ(ours, code) << person.surname << "|" << person.name;

        const std::optional<DecodedCodFisc> decoded = DecodeCodFisc(ours, kToday);
        ASSERT_TRUE(decoded) << ours;
        // Three ints at their widest take 11 characters each; with two dashes and the closing zero
        // that makes 36.
        char ddmmyy[40];
        // The reference gives only two digits of the year, so the century is not compared: someone
        // born in 1906 is decoded as 2006, and both print 06.
        std::snprintf(ddmmyy, sizeof ddmmyy, "%02d-%02d-%02d", decoded->birthDate.day, decoded->birthDate.month,
                      decoded->birthDate.year % 100);
        EXPECT_EQ(ddmmyy, birthday) << ours;
        EXPECT_EQ(std::string(1, decoded->sex), sex) << ours;
        EXPECT_EQ(decoded->placeCode, person.placeCode) << ours;
        ++compared;
    }
    EXPECT_EQ(compared, people.size());
}

TEST(CodFiscReference, AgreesWithDebiansPythonCodiceFiscale) {
    static constexpr std::array<const char*, 8> kPlaces = {"H501", "F205", "L219", "D005", "M403",
                                                           "Z404", "Z105", "A001"};
    // The fixed seed repeats the same people on each run with the same standard library. The
    // standard fixes the output of mt19937 but not that of the distributions, so another library
    // may draw others.
    std::mt19937 random(20261215);
    std::vector<PersonParticulars> people;
    for (int i = 0; i < 400; ++i) {
        PersonParticulars person;
        person.surname = GeneratedName(random);
        person.name = GeneratedName(random);
        const int year = std::uniform_int_distribution<int>(1906, 2026)(random);
        const int month = std::uniform_int_distribution<int>(1, 12)(random);
        // The highest day goes round 28, 29, 30, 31 with i, so the ends of months turn up too.
        const int day = std::uniform_int_distribution<int>(1, 28 + (i % 4))(random);
        // MakeDate has no value for a day the month lacks, such as 30 February; the 28th exists in
        // every month and takes its place.
        person.birthDate = MakeDate(year, month, day).value_or(CalendarDate{year, month, 28});
        person.sex = i % 2 == 0 ? 'M' : 'F';
        // Sex follows i mod 2 and place i mod 8, so a place always goes with one sex: H501 with
        // men, F205 with women. Changing the number of places to an odd one would mix them.
        person.placeCode = kPlaces[static_cast<std::size_t>(i) % kPlaces.size()];
        people.push_back(person);
    }
    std::vector<std::string> codes;
    for (const PersonParticulars& person : people) codes.push_back(BuildCodFisc(person));

    ExpectTheReferenceAgrees(people, codes);
}

// The people's birthplaces drawn from every kind of place the table holds, each looked up by name,
// province and birth date as the card command does: the code must be the reference's for the
// place's code.
enum class PlaceKind { Current, Ceased, FormerName, FormerProvince, Foreign, ForeignAlias };

// For an Italian row with other set, the province decides first: Caserta under NA, set against CE,
// is a FormerProvince even if the name differed too. The same province, or no row from Latest,
// makes it a FormerName.
PlaceKind KindOf(const Place& place) {
    if (place.Foreign()) return place.other ? PlaceKind::ForeignAlias : PlaceKind::Foreign;
    if (!place.other) return place.validTo ? PlaceKind::Ceased : PlaceKind::Current;
    const Place* own = KnownPlaces().Latest(place.code);
    return own && own->province != place.province ? PlaceKind::FormerProvince : PlaceKind::FormerName;
}

TEST(CodFiscReference, AgreesWithDebiansPythonCodiceFiscaleOnCardsOfEveryKindOfPlace) {
    constexpr int kPerKind = 150;
    constexpr CalendarDate kEarliest{1906, 1, 1};
    constexpr CalendarDate kLatest{2026, 12, 15};
    std::mt19937 random(20261217);
    const std::vector<Place>& all = KnownPlaces().All();
    std::map<PlaceKind, int> drawn;
    std::vector<PersonParticulars> people;
    std::vector<std::string> codes;
    // Rows are drawn at random and rejected once their kind is full, until there are 6 x 150 = 900
    // people. The limit on attempts ends the loop when some kind is too rare to fill up.
    for (int attempt = 0; attempt < 200000 && people.size() < 6 * kPerKind; ++attempt) {
        const Place& place = all[std::uniform_int_distribution<std::size_t>(0, all.size() - 1)(random)];
        // The lookup also enters a kind at 0 when it is first met, so one that is met but never
        // used still shows up in the counts checked at the end.
        if (drawn[KindOf(place)] == kPerKind) continue;
        const CalendarDate from = std::max(place.validFrom.value_or(kEarliest), kEarliest);
        const CalendarDate to = std::min(place.validTo.value_or(kLatest), kLatest);
        // A place that ceased before 1906 has no day left in the range. Without this the
        // distribution below would get an upper bound under its lower one, which it does not
        // allow.
        if (to < from) continue;
        const CalendarDate birth = AddDays(from, std::uniform_int_distribution<int>(0, DaysBetween(from, to))(random));
        const char sex = attempt % 2 == 0 ? 'M' : 'F';
        // One word each: a surname of several words is the doctor's choice.
        const CardParticulars card{GeneratedWord(random) + " " + GeneratedWord(random), FormatShortDate(birth),
                                   std::string(1, sex), place.name, place.province};
        // Namesakes the sources cannot tell apart are asked about, not computed.
        if (KnownPlaces().FindPlace(place.name, place.province, birth).outcome == LookupOutcome::Ambiguous) continue;
        const CardCodeComputation computed = ComputeCardCodFisc(card, KnownPlaces());
        ASSERT_TRUE(computed.code) << place.name << " (" << place.province << ") " << card.dataNasc << ": "
                                   << (computed.problems.empty() ? "" : computed.problems.front());
        // Characters 11 to 14 are the place: RSSMRA80A01H501U gives H501. This shows that the
        // lookup by name, province and date led back to the row drawn, before the reference sees
        // the code.
        ASSERT_EQ(computed.code->substr(11, 4), place.code) << place.name << " (" << place.province << ") "
                                                              << card.dataNasc;
        // Generated words hold no blanks, so the only one parts surname from name: in "Rossi
        // Mario" it is at 5, giving "Rossi" and "Mario".
        const std::size_t blank = card.paziente.rfind(' ');
        people.push_back({card.paziente.substr(0, blank), card.paziente.substr(blank + 1), birth, sex, place.code});
        codes.push_back(*computed.code);
        ++drawn[KindOf(place)];
    }
    for (const auto& [kind, count] : drawn) EXPECT_EQ(count, kPerKind) << static_cast<int>(kind);
    // The loop above sees only the kinds that were met; a kind with no rows in the table would be
    // noticed only here.
    EXPECT_EQ(drawn.size(), 6u);
    ExpectTheReferenceAgrees(people, codes);
}

}  // namespace
}  // namespace brevano
