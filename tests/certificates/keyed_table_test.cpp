// The flat table the renewal register finds persons in.
#include "certificates/keyed_table.h"

#include <gtest/gtest.h>

#include <string>

namespace brevano {
namespace {

// The value handed back refers to the entry inside the table, so assigning to it stores the
// number, and the second loop reads it back through both FindOrAdd and Find. Entries keeps the
// order of adding: entry 4321 still has the key "persona 4321" after the growth.
TEST(KeyedTable, EveryKeyFindsItsOwnValueAfterTheTableHasGrown) {
    KeyedTable<int> table;
    constexpr int kKeys = 5000;  // several times the first size
    for (int i = 0; i < kKeys; ++i) {
        auto [value, added] = table.FindOrAdd("persona " + std::to_string(i));
        EXPECT_TRUE(added);
        value = i;
    }
    for (int i = 0; i < kKeys; ++i) {
        const std::string key = "persona " + std::to_string(i);
        auto [value, added] = table.FindOrAdd(key);
        EXPECT_FALSE(added) << key;
        EXPECT_EQ(value, i) << key;
        ASSERT_NE(table.Find(key), nullptr) << key;
        EXPECT_EQ(*table.Find(key), i);
    }
    EXPECT_EQ(table.Find("persona 5000"), nullptr);
    EXPECT_EQ(table.Find(""), nullptr);
    ASSERT_EQ(table.Entries().size(), static_cast<std::size_t>(kKeys));
    EXPECT_EQ(table.KeyOf(table.Entries()[0]), "persona 0");
    EXPECT_EQ(table.KeyOf(table.Entries()[4321]), "persona 4321");
}

// Keys are compared byte for byte and by length: a trailing blank makes another key, the empty
// string is a key like any other once added, and "ross" does not find "rossi".
TEST(KeyedTable, KeysThatDifferOnlyInTheirEndsAreApart) {
    KeyedTable<int> table;
    EXPECT_EQ(table.Find("rossi"), nullptr);  // empty: nothing to find
    table.FindOrAdd("rossi").first = 1;
    table.FindOrAdd("rossi ").first = 2;
    table.FindOrAdd("").first = 3;
    EXPECT_EQ(*table.Find("rossi"), 1);
    EXPECT_EQ(*table.Find("rossi "), 2);
    EXPECT_EQ(*table.Find(""), 3);
    EXPECT_EQ(table.Find("ross"), nullptr);
}

}  // namespace
}  // namespace brevano
