// A copy holds exactly the program folder's data and gives it back byte for byte.
#include <gtest/gtest.h>

#include "backup/backup.h"
#include "backup/sha256.h"
#include "backup_fixture.h"
#include "support/temp_folder.h"

namespace brevano {
namespace {

using test::TempFolder;

// A program folder is filled, copied with CreateBackup and checked from two sides: restored into
// an empty folder and compared as a tree of names and bytes, or compared entry by entry with the
// manifest that CreateBackup returns. VerifyBackup then has to find the same manifest in the file
// itself. The hash that the manifest check leans on is tested separately against known values, and
// a folder without data goes through the same copy and restore.
TEST(BackupRoundTrip, RestoringIntoAnEmptyFolderGivesTheDataBackByteForByte) {
    TempFolder original, copies, fresh;
    test::FillProgramFolder(original.path());

    const auto made = CreateBackup(original.path(), copies / "Brevano_2026-12-15_09-30.zip", test::kMorning, test::kStation);
    ASSERT_TRUE(made) << DescribeBackupFailure(made.failure());
    const auto restored = RestoreBackup(copies / "Brevano_2026-12-15_09-30.zip", fresh.path(), test::kMorning);
    ASSERT_TRUE(restored) << DescribeBackupFailure(restored.failure());

    const test::Tree data = test::DataTreeOf(original.path());
    EXPECT_TRUE(test::TreeOf(fresh.path()) == data);  // nothing else: no program, guide, export or temporary
    EXPECT_TRUE(data.count("Paziente_2/"));  // an empty patient folder comes back too
    EXPECT_TRUE(restored->keptFolder.empty());  // an empty folder had nothing to keep aside
}

TEST(BackupRoundTrip, TheManifestNamesVersionMomentStationAndEveryFileWithItsSha256) {
    TempFolder original, copies;
    test::FillProgramFolder(original.path());
    const auto made = CreateBackup(original.path(), copies / "copy.zip", test::kMorning, test::kStation);
    ASSERT_TRUE(made) << DescribeBackupFailure(made.failure());

    const BackupManifest& manifest = made->manifest;
    EXPECT_EQ(manifest.programVersion, ProgramVersion());
    EXPECT_EQ(manifest.created, "2026-12-15 09:30:05");
    EXPECT_EQ(manifest.station, test::kStation);
    // The manifest is turned back into a tree, folders with empty contents and files with their
    // bytes, so that the comparison below fails for an entry left out as well as for one too many.
    test::Tree listed;
    for (const std::string& folder : manifest.folders) listed[folder] = "";
    for (const ManifestFile& file : manifest.files) {
        // Size and hash are worked out from the original file, not from the copy, so an error made
        // while copying cannot confirm itself.
        const std::string bytes = test::ReadBytes(original / file.name);
        EXPECT_EQ(file.size, bytes.size()) << file.name;
        EXPECT_EQ(file.sha256, Sha256Hex(bytes)) << file.name;
        listed[file.name] = bytes;
    }
    EXPECT_TRUE(listed == test::DataTreeOf(original.path()));
    EXPECT_EQ(made->zipBytes, std::filesystem::file_size(copies / "copy.zip"));

    const auto verified = VerifyBackup(copies / "copy.zip");
    ASSERT_TRUE(verified) << DescribeBackupFailure(verified.failure());
    EXPECT_EQ(verified->manifest, manifest);
}

TEST(BackupRoundTrip, Sha256MatchesTheStandardsTestVectors) {
    EXPECT_EQ(Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    // The comparison is of text: the digest has to come as 64 lower-case hexadecimal digits.
    EXPECT_EQ(Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(BackupRoundTrip, AFolderWithoutDataMakesACopyHoldingOnlyItsManifest) {
    TempFolder empty, copies, fresh;
    const auto made = CreateBackup(empty.path(), copies / "copy.zip", test::kMorning, test::kStation);
    ASSERT_TRUE(made) << DescribeBackupFailure(made.failure());
    EXPECT_TRUE(made->manifest.files.empty());
    // Having nothing to copy is no failure on either side, and the empty tree below shows that the
    // manifest itself is not put into the program folder.
    ASSERT_TRUE(RestoreBackup(copies / "copy.zip", fresh.path(), test::kMorning));
    EXPECT_TRUE(test::TreeOf(fresh.path()).empty());
}

}  // namespace
}  // namespace brevano
