// A restore replaces the program folder's data and keeps what it replaced.
#include <gtest/gtest.h>

#include "backup/backup.h"
#include "backup_fixture.h"
#include "support/temp_folder.h"

namespace brevano {
namespace {

using test::TempFolder;

TEST(Restore, TheReplacedDataIsKeptInRipristinoAndNothingElseMoves) {
    TempFolder earlier, program, copies;
    test::FillProgramFolder(earlier.path(), 1);
    ASSERT_TRUE(CreateBackup(earlier.path(), copies / "copy.zip", test::kMorning, test::kStation));
    test::FillProgramFolder(program.path(), 2);
    std::filesystem::create_directories(program / "Paziente_7");  // no such folder in the copy
    const test::Tree replaced = test::DataTreeOf(program.path());

    const auto restored = RestoreBackup(copies / "copy.zip", program.path(), test::kMorning);
    ASSERT_TRUE(restored) << DescribeBackupFailure(restored.failure());

    const std::filesystem::path kept = program / "Ripristino_2026-12-15_09-30-05";
    EXPECT_EQ(restored->keptFolder, kept);
    EXPECT_TRUE(test::DataTreeOf(kept) == replaced);
    EXPECT_TRUE(std::filesystem::is_directory(kept / "Paziente_7"));
    EXPECT_TRUE(test::DataTreeOf(program.path()) == test::DataTreeOf(earlier.path()));
    EXPECT_FALSE(std::filesystem::exists(program / "Paziente_7"));
    // The program, the guide and the export stay where they are; no staging folder is left.
    for (const char* name : {"brevano", "Guida.pdf", "Pazienti.xls"}) EXPECT_TRUE(std::filesystem::exists(program / name));
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(program.path())) ++entries;
    EXPECT_EQ(entries, 12);  // 7 data items, 3 other files, the temporary archive, Ripristino
}

TEST(Restore, ASecondRestoreInTheSameSecondKeepsItsOwnFolder) {
    TempFolder program, copies;
    test::FillProgramFolder(program.path());
    ASSERT_TRUE(CreateBackup(program.path(), copies / "copy.zip", test::kMorning, test::kStation));
    ASSERT_TRUE(RestoreBackup(copies / "copy.zip", program.path(), test::kMorning));
    const auto second = RestoreBackup(copies / "copy.zip", program.path(), test::kMorning);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->keptFolder, program / "Ripristino_2026-12-15_09-30-05_2");
    EXPECT_TRUE(test::DataTreeOf(second->keptFolder) == test::DataTreeOf(program.path()));
}

}  // namespace
}  // namespace brevano
