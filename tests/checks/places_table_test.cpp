// The places built into the program: found by code and by name on a birth date, through
// renamings, mergers, foreign states and the way people type names.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "checks/places_table.h"

namespace brevano {
namespace {

struct NameCase {
    const char* name;
    const char* province;
    CalendarDate date;
    const char* code;  // nullptr: not found
};

std::string Found(const NameLookup& lookup) { return lookup.place ? lookup.place->code : "none"; }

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
        {"Corigliano Calabro", "CS", {2018, 3, 31}, "D005"},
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
        // The table keeps the latest province only: a name of one place finds it under the
        // province it had at birth as well.
        {"Monza", "MI", {1970, 1, 1}, "F704"},
        {"Castelnuovo", "XX", {1981, 4, 12}, "C216"},
        // Unknown.
        {"Atlantide", "", {1981, 4, 12}, nullptr},
        {"", "RM", {1981, 4, 12}, nullptr},
    };
    for (const NameCase& c : cases) {
        EXPECT_EQ(Found(KnownPlaces().FindByName(c.name, c.province, c.date)), c.code ? c.code : "none")
            << c.name << " (" << c.province << ")";
    }
}

TEST(KnownPlaces, ANameOfSeveralPlacesWithoutTheirProvinceIsAmbiguous) {
    for (const char* province : {"", "XX"}) {
        const NameLookup peglio = KnownPlaces().FindByName("Peglio", province, {1981, 4, 12});
        EXPECT_EQ(peglio.place, nullptr) << province;
        EXPECT_TRUE(peglio.ambiguous) << province;
    }
    EXPECT_FALSE(KnownPlaces().FindByName("Atlantide", "", {1981, 4, 12}).ambiguous);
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
             "A001\tAbano Terme\tPD\t1866-11-19\t\textra",  // a column more
             "A01\tAbano Terme\tPD\t\t",                    // a code of three characters
             "A001\t\tPD\t\t",                              // no name
             "A001\tAbano Terme\tPD\t19/11/1866\t",         // not an ISO date
         }) {
        EXPECT_FALSE(PlacesTable::Parse(row)) << row;
    }
}

}  // namespace
}  // namespace brevano
