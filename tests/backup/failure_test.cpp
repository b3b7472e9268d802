// A copy that cannot be made or restored says why and leaves the program folder and the
// older copies exactly as they were, with no file of its own behind.
#include <gtest/gtest.h>

#include "backup/backup.h"
#include "backup_fixture.h"
#include "core/utf8_path.h"
#include "support/temp_folder.h"
#include "support/write_failures.h"

namespace brevano {
namespace {

using test::TempFolder;

// Takes both folders as bytes at the end of SetUp, and ExpectUntouched compares them again after
// the failure. A test that changes a folder on purpose must take its tree anew or compare only the
// other one.
class BackupFailures : public ::testing::Test {
protected:
    void SetUp() override {
        test::FillProgramFolder(program.path());
        // Not a real zip: it is only compared as bytes, to show that a failed copy leaves its
        // neighbours alone.
        test::WriteBytes(copies / "Brevano_2026-12-01_18-00.zip", "an older copy");
        programBefore = test::TreeOf(program.path());
        copiesBefore = test::TreeOf(copies.path());
    }

    void ExpectUntouched() {
        EXPECT_TRUE(test::TreeOf(program.path()) == programBefore);
        EXPECT_TRUE(test::TreeOf(copies.path()) == copiesBefore);
    }

    TempFolder program, copies;
    test::Tree programBefore, copiesBefore;
};

TEST_F(BackupFailures, AFullTargetLeavesNoFileAndTheOlderCopies) {
    // Declared outside the block, as the result must outlive the write refusal, which ends before
    // the folders are compared. It starts as a failure only to have a value.
    BackupResult<BackupSummary> made = BackupFailure{};
    {
        const test::WriteRefusal full(copies / "Brevano_2026-12-15_09-30.zip", 20000);
        made = CreateBackup(program.path(), copies / "Brevano_2026-12-15_09-30.zip", test::kMorning, test::kStation);
    }
    ASSERT_FALSE(made);
    EXPECT_EQ(made.failure().problem, BackupProblem::WriteFailed);
    // The copy the doctor asked for, not the temporary file it was written to.
    EXPECT_EQ(made.failure().subject, PathToUtf8(copies / "Brevano_2026-12-15_09-30.zip"));
    ExpectUntouched();
}

TEST_F(BackupFailures, AReadOnlyTargetFolderLeavesNoFile) {
    // The callback gives back a single bool, so the conditions are joined inside it and asserted
    // outside.
    const bool made = test::RunInReadOnlyFolder(copies.path(), [&] {
        const auto result = CreateBackup(program.path(), copies / "copy.zip", test::kMorning, test::kStation);
        return !result && result.failure().problem == BackupProblem::WriteFailed;
    });
    EXPECT_TRUE(made);
    ExpectUntouched();
}

// Two folders can be missing, the one the copy goes to and the program folder. Both give
// FolderMissing, and the message for the first must contain the name the user has to look for.
TEST_F(BackupFailures, AMissingFolderIsNamed) {
    const auto noTarget = CreateBackup(program.path(), copies / "USB" / "copy.zip", test::kMorning, test::kStation);
    ASSERT_FALSE(noTarget);
    EXPECT_EQ(noTarget.failure().problem, BackupProblem::FolderMissing);
    EXPECT_NE(DescribeBackupFailure(noTarget.failure()).find("USB"), std::string::npos);

    const auto noProgram = CreateBackup(program / "none", copies / "copy.zip", test::kMorning, test::kStation);
    ASSERT_FALSE(noProgram);
    EXPECT_EQ(noProgram.failure().problem, BackupProblem::FolderMissing);
    ExpectUntouched();
}

TEST_F(BackupFailures, AnUnreadableFileIsNamedAndNoCopyIsLeft) {
    std::filesystem::permissions(program / "Paziente_1" / "Esami 2026" / "rx.jpg", std::filesystem::perms::none);
    // The copies folder is opened to everyone so that, without root's rights, the unreadable file
    // is what stops the copy and not the target.
    std::filesystem::permissions(copies.path(), std::filesystem::perms::all);
    // Run without root's rights, which would read the file all the same.
    const bool refused = test::RunInReadOnlyFolder(program / "Paziente_2", [&] {
        const auto result = CreateBackup(program.path(), copies / "copy.zip", test::kMorning, test::kStation);
        // The subject must be the full path of the one file that failed, and the detail the
        // system's own text for the error.
        return !result && result.failure().problem == BackupProblem::ReadFailed &&
               result.failure().subject == PathToUtf8(program / "Paziente_1" / "Esami 2026" / "rx.jpg") &&
               result.failure().detail == "Permission denied";
    });
    EXPECT_TRUE(refused);
    // Only the copies are compared, since ExpectUntouched would also read rx.jpg, which no longer
    // has read permission.
    EXPECT_TRUE(test::TreeOf(copies.path()) == copiesBefore);
}

TEST_F(BackupFailures, ARestoreThatCannotWriteLeavesTheProgramFolderAsItWas) {
    TempFolder other;
    // Variant 2 has other cards, settings and attachments than the program folder's variant 0, so
    // any file left behind by the restore would be seen.
    test::FillProgramFolder(other.path(), 2);
    ASSERT_TRUE(CreateBackup(other.path(), copies / "copy.zip", test::kMorning, test::kStation));
    // The tree is taken again because copy.zip is now in the folder, and ExpectUntouched would
    // otherwise report it as a change.
    copiesBefore = test::TreeOf(copies.path());

    BackupResult<RestoreSummary> restored = BackupFailure{};
    {
        // The refusal names only ecg.pdf, so the copy's other files are not held back by it. The
        // restore must still leave none of them in the program folder, or data of two variants
        // would be mixed.
        const test::WriteRefusal full(program / "Documenti_Allegati" / "ecg.pdf", 30000);
        restored = RestoreBackup(copies / "copy.zip", program.path(), test::kMorning);
    }
    ASSERT_FALSE(restored);
    EXPECT_EQ(restored.failure().problem, BackupProblem::WriteFailed);
    ExpectUntouched();
}

}  // namespace
}  // namespace brevano
