// The places built into the program: found by code and by name on a birth date, through
// renamings, mergers, foreign states and the way people type names.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "checks/places_table.h"
#include "checks/plain_letters.h"

namespace brevano {
namespace {

struct NameCase {
    const char* name;
    const char* province;
    CalendarDate date;
    const char* code;  // nullptr: not found
};

std::string Found(const PlaceLookup& lookup) { return lookup.place ? lookup.place->code : "none"; }

TEST(KnownPlaces, HoldsEveryMunicipalityAndForeignState) {
    const PlacesTable& places = KnownPlaces();
    EXPECT_GT(places.size(), 10000u);
    const Place* roma = places.FindByCode("H501", {1981, 4, 12});
    ASSERT_NE(roma, nullptr);
    EXPECT_EQ(roma->name, "Roma");
    EXPECT_EQ(roma->province, "RM");
    const Place* usa = places.FindByCode("z404", {1950, 1, 1});
    ASSERT_NE(usa, nullptr);
    EXPECT_EQ(usa->name, "Stati Uniti d'America");
    EXPECT_EQ(usa->province, "EE");
    // Names the package carries garbled reach us repaired.
    EXPECT_EQ(places.FindByCode("C744", {1981, 4, 12})->name, "Città della Pieve");
    EXPECT_EQ(places.FindByCode("M356", {2020, 1, 1})->name, "Contà");
}

TEST(KnownPlaces, FindsTheCodeValidOnTheBirthDate) {
    const NameCase cases[] = {
        // Corigliano Calabro and Rossano merged into Corigliano-Rossano on 31 March 2018.
        {"Corigliano Calabro", "CS", {1980, 5, 2}, "D005"},
        {"Corigliano Calabro", "CS", {2018, 3, 30}, "D005"},
        {"Corigliano Calabro", "CS", {2018, 3, 31}, nullptr},
        {"Corigliano-Rossano", "CS", {2018, 3, 31}, "M403"},
        {"Corigliano Calabro", "CS", {2019, 1, 1}, nullptr},
        {"Rossano", "CS", {1970, 1, 1}, "H579"},
        {"Corigliano-Rossano", "CS", {2019, 1, 1}, "M403"},
        {"Corigliano-Rossano", "CS", {1980, 5, 2}, nullptr},
        // Foreign states, typed with the province EE; one that no longer exists.
        {"Francia", "EE", {1975, 1, 1}, "Z110"},
        {"Stati Uniti d'America", "EE", {1999, 9, 9}, "Z404"},
        {"Cecoslovacchia", "EE", {1980, 1, 1}, "Z105"},
        {"Cecoslovacchia", "EE", {1995, 1, 1}, nullptr},
        // Typed without regard to case, accents, blanks and apostrophes.
        {"citta' della pieve", "pg", {1981, 4, 12}, "C744"},
        {"CITTA DELLA PIEVE", "", {1981, 4, 12}, "C744"},
        {"Corigliano d Otranto", "LE", {1981, 4, 12}, "D006"},
        // Homonyms: the province chooses.
        {"Peglio", "CO", {1981, 4, 12}, "G415"},
        {"Peglio", "PU", {1981, 4, 12}, "G416"},
        // The province of the birth and that of today both find a place; no other does.
        {"Monza", "MI", {1970, 1, 1}, "F704"},
        {"Monza", "MB", {1970, 1, 1}, "F704"},
        {"Caserta", "NA", {1930, 1, 1}, "B963"},
        {"Caserta", "CE", {1930, 1, 1}, "B963"},
        // A former name or province only in its own years: Girgenti until 26 July 1927, Littoria
        // (in the province of Roma, then of Littoria) until 23 April 1945, Montagna until 13 April
        // 2023; the Canavese in the province of Aosta and Caserta in that of Napoli 1927-45.
        {"Girgenti", "AG", {1920, 1, 1}, "A089"},
        {"Girgenti", "AG", {1927, 7, 26}, "A089"},
        {"Girgenti", "AG", {1927, 7, 27}, nullptr},
        {"Girgenti", "AG", {1980, 1, 1}, nullptr},
        {"Agrigento", "AG", {1920, 1, 1}, "A089"},
        {"Littoria", "RM", {1933, 1, 1}, "E472"},
        {"Littoria", "LT", {1940, 1, 1}, "E472"},
        {"Littoria", "LT", {1945, 4, 24}, nullptr},
        {"Montagna", "BZ", {1980, 1, 1}, "F392"},
        {"Montagna", "BZ", {2024, 1, 1}, nullptr},
        {"Montagna sulla strada del vino", "BZ", {2024, 1, 1}, "F392"},
        {"Samone", "AO", {1935, 1, 1}, "H753"},
        {"Samone", "AO", {1980, 1, 1}, nullptr},
        {"Samone", "TO", {1935, 1, 1}, "H753"},
        {"Ivrea", "AO", {1926, 12, 31}, nullptr},
        {"Caserta", "NA", {1950, 1, 1}, nullptr},
        // Campospinoso was part of Campospinoso Albaredo (B568) from 1928 to 1948.
        {"Campospinoso Albaredo", "PV", {1935, 1, 1}, "B568"},
        {"Campospinoso Albaredo", "PV", {1948, 1, 19}, "B568"},
        {"Campospinoso Albaredo", "PV", {1948, 1, 20}, "B567"},
        {"Campospinoso", "PV", {1920, 1, 1}, "B567"},
        {"Castelnuovo", "XX", {1981, 4, 12}, nullptr},
        {"Milano", "RM", {1981, 4, 12}, nullptr},
        // Never a foreign state for a province, nor a municipality for "EE".
        {"Palau", "SS", {1950, 6, 1}, nullptr},
        {"Palau", "EE", {1950, 6, 1}, "Z734"},
        {"San Marino", "RN", {1981, 4, 12}, nullptr},
        // Unknown.
        {"Atlantide", "", {1981, 4, 12}, nullptr},
        {"", "RM", {1981, 4, 12}, nullptr},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(Found(KnownPlaces().FindPlace(c.name, c.province, c.date)), c.code ? c.code : "none")
            << c.name << " (" << c.province << ")";
    }
}

TEST(KnownPlaces, ANameOfSeveralPlacesIsNeverTakenSilently) {
    const PlaceLookup peglio = KnownPlaces().FindPlace("Peglio", "", {1981, 4, 12});
    EXPECT_EQ(peglio.outcome, LookupOutcome::Ambiguous);
    ASSERT_EQ(peglio.candidates.size(), 2u);
    EXPECT_EQ(peglio.candidates[0]->province + peglio.candidates[1]->province, "COPU");
    const PlaceLookup wrongProvince = KnownPlaces().FindPlace("Peglio", "XX", {1981, 4, 12});
    EXPECT_EQ(wrongProvince.outcome, LookupOutcome::OtherProvince);
    EXPECT_EQ(wrongProvince.candidates.size(), 2u);
    // Valverde (PV) existed in 1940, Valverde (CT) did not yet.
    const PlaceLookup valverde = KnownPlaces().FindPlace("Valverde", "CT", {1940, 6, 1});
    EXPECT_EQ(valverde.outcome, LookupOutcome::OtherTime);
    ASSERT_EQ(valverde.candidates.size(), 1u);
    EXPECT_EQ(valverde.candidates[0]->code, "L658");
    EXPECT_EQ(KnownPlaces().FindPlace("Atlantide", "", {1981, 4, 12}).outcome, LookupOutcome::NotFound);
}

TEST(KnownPlaces, AFormerNameOrProvinceOutOfItsYearsNamesThem) {
    const PlaceLookup girgenti = KnownPlaces().FindPlace("Girgenti", "AG", {1980, 1, 1});
    EXPECT_EQ(girgenti.outcome, LookupOutcome::OtherTime);
    ASSERT_EQ(girgenti.candidates.size(), 1u);
    EXPECT_EQ(girgenti.candidates[0]->code, "A089");
    EXPECT_EQ(girgenti.candidates[0]->validTo, (CalendarDate{1927, 7, 26}));
    const PlaceLookup samone = KnownPlaces().FindPlace("Samone", "AO", {1980, 1, 1});
    EXPECT_EQ(samone.outcome, LookupOutcome::OtherTime);
    ASSERT_EQ(samone.candidates.size(), 1u);
    EXPECT_EQ(samone.candidates[0]->validFrom, (CalendarDate{1927, 1, 12}));
    EXPECT_EQ(samone.candidates[0]->validTo, (CalendarDate{1945, 10, 4}));
}

// The pairs of codes of one name and province whose periods no source tells apart, kept both by
// a decision of the generator's: "B412\tB413".
std::set<std::string> KeptNamesakes() {
    std::ifstream decisions(std::filesystem::path(BREVANO_PLACES_DIR) / "decisioni.tsv");
    std::set<std::string> kept;
    std::string line;
    while (std::getline(decisions, line)) {
        std::istringstream columns(line);
        std::string code, what, other, reason;
        std::getline(columns, code, '\t');
        std::getline(columns, what, '\t');
        std::getline(columns, other, '\t');
        std::getline(columns, reason);
        if (what != "omonimo") continue;
        EXPECT_FALSE(reason.empty()) << line;
        kept.insert(std::min(code, other) + "\t" + std::max(code, other));
    }
    return kept;
}

// The generator's consistency report, kept true of the committed table: on any day a name in a
// province stands for one code, unless a decision keeps two whose periods are unknown (the lookup
// then asks which).
TEST(KnownPlaces, OneDayNeverHasTwoCodesForOneNameAndProvince) {
    const std::set<std::string> kept = KeptNamesakes();
    EXPECT_FALSE(kept.empty());
    std::map<std::string, std::vector<const Place*>> byNameAndProvince;
    for (const Place& place : KnownPlaces().All()) {
        if (!place.other) byNameAndProvince[PlainCapitals(place.name) + "|" + place.province].push_back(&place);
    }
    std::vector<std::string> overlaps;
    for (const auto& [key, rows] : byNameAndProvince) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            for (std::size_t j = i + 1; j < rows.size(); ++j) {
                const Place& a = *rows[i];
                const Place& b = *rows[j];
                const bool apart = (a.validTo && b.validFrom && *a.validTo < *b.validFrom) ||
                                   (b.validTo && a.validFrom && *b.validTo < *a.validFrom);
                const std::string pair = std::min(a.code, b.code) + "\t" + std::max(a.code, b.code);
                if (a.code != b.code && !apart && !kept.contains(pair)) overlaps.push_back(key + " " + pair);
            }
        }
    }
    EXPECT_EQ(overlaps, std::vector<std::string>{});
}

TEST(KnownPlaces, PlacesWhosePeriodsAreUnknownAreAskedAbout) {
    const PlaceLookup armenia = KnownPlaces().FindPlace("Armenia", "EE", {1995, 1, 1});
    EXPECT_EQ(armenia.outcome, LookupOutcome::Ambiguous);
    EXPECT_EQ(armenia.candidates.size(), 2u);
}

TEST(PlacesTable, ReadsItsRowsAndRefusesMalformedOnes) {
    const std::optional<PlacesTable> table = PlacesTable::Parse(
        "# codice\tnome\tprovincia\tvalido_dal\tvalido_al\r\n"
        "A001\tAbano Terme\tPD\t1866-11-19\t\r\n"
        "Z105\tCecoslovacchia\tEE\t\t1993-01-01\n");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->size(), 2u);
    EXPECT_EQ(table->FindByCode("A001", {1866, 11, 18}), nullptr);
    EXPECT_NE(table->FindByCode("A001", {1866, 11, 19}), nullptr);
    EXPECT_NE(table->FindByCode("Z105", {1993, 1, 1}), nullptr);
    EXPECT_EQ(table->FindByCode("Z105", {1993, 1, 2}), nullptr);
    for (const char* row : {
             "A001\tAbano Terme\tPD\t1866-11-19",          // a column short
             "A001\tAbano Terme\tPD\t1866-11-19\t\taltro\textra",  // a column more
             "A01\tAbano Terme\tPD\t\t",                    // a code of three characters
             "A001\t\tPD\t\t",                              // no name
             "A001\tAbano Terme\tPD\t19/11/1866\t",         // not an ISO date
         }) {
        EXPECT_FALSE(PlacesTable::Parse(row)) << row;
    }
}

}  // namespace
}  // namespace brevano
