// A damaged copy is refused by verify and by restore, which then leaves the program folder
// as it was; no damage lets a copy restore other data than it was made from.
#include <gtest/gtest.h>

#include <cstdlib>

#include "backup/backup.h"
#include "backup_fixture.h"
#include "core/utf8_path.h"
#include "support/temp_folder.h"

namespace brevano {
namespace {

using test::TempFolder;

// Makes one good copy for each test and keeps its bytes in memory, so that a test can damage the
// file repeatedly.
class DamagedCopy : public ::testing::Test {
protected:
    void SetUp() override {
        test::FillProgramFolder(original.path());
        const auto made = CreateBackup(original.path(), copy, test::kMorning, test::kStation);
        ASSERT_TRUE(made) << DescribeBackupFailure(made.failure());
        bytes = test::ReadBytes(copy);
    }

    // The copy with one byte changed at offset.
    void DamageAt(std::size_t offset) {
        // Starts from the good bytes, not from the file, so that damage from an earlier call does
        // not add up.
        std::string damaged = bytes;
        // XOR with a value other than zero changes the byte whatever it was.
        damaged[offset] = static_cast<char>(damaged[offset] ^ 0x5A);
        test::WriteBytes(copy, damaged);
    }

    // Uses EXPECT because ASSERT returns without a value and works only in functions that return
    // void.
    std::size_t OffsetOf(std::string_view text, std::size_t from = 0) const {
        const std::size_t offset = bytes.find(text, from);
        EXPECT_NE(offset, std::string::npos) << text;
        return offset;
    }

    // copies must stay declared before copy, whose initializer uses it, as members are initialized
    // in the order of declaration.
    TempFolder original, copies;
    const std::filesystem::path copy = copies / "copy.zip";
    std::string bytes;
};

TEST_F(DamagedCopy, VerifyAndRestoreRefuseOneChangedByteWhereverItMatters) {
    // The first name of an entry is its local header's, the last one the central directory's.
    const std::size_t manifestName = bytes.rfind("brevano-backup.json");
    // 26 and 19 are the lengths of the two names, so these offsets start behind the name in the
    // local header. In the directory, Paziente_1 + 3 hits the "i", and 0x69 ^ 0x5A = 0x33 makes it
    // "Paz3ente_1", a name the manifest does not list.
    const struct {
        const char* where;
        std::size_t offset;
    } kPlaces[] = {
        {"inside the data of an attachment", OffsetOf("Documenti_Allegati/ecg.pdf") + 26 + 30 + 1000},
        {"inside the compressed manifest", OffsetOf("brevano-backup.json") + 19 + 30},
        {"in an entry's name in the central directory", bytes.rfind("Paziente_1/Esami") + 3},
        {"in the manifest's name in the central directory", manifestName + 2},
        {"in the end-of-directory record", bytes.size() - 10},
    };
    for (const auto& place : kPlaces) {
        SCOPED_TRACE(place.where);
        DamageAt(place.offset);
        const auto verified = VerifyBackup(copy);
        ASSERT_FALSE(verified);
        EXPECT_EQ(verified.failure().problem, BackupProblem::Damaged);

        TempFolder station;
        // Variant 1 differs from the copy's variant 0, so even a partly applied restore would show
        // in the comparison below.
        test::FillProgramFolder(station.path(), 1);
        const test::Tree before = test::TreeOf(station.path());
        const auto restored = RestoreBackup(copy, station.path(), test::kMorning);
        ASSERT_FALSE(restored);
        EXPECT_EQ(restored.failure().problem, BackupProblem::Damaged);
        EXPECT_TRUE(test::TreeOf(station.path()) == before);
    }
}

// Tries each byte in turn. A copy that verify refuses is done with; one that it accepts must
// restore and give exactly the original data. The time grows with the size of the copy, so keep
// the sample files small.
TEST(DamagedSmallCopy, NoSingleChangedByteLetsTheCopyRestoreOtherData) {
    // Small, so that every one of its bytes can be tried.
    TempFolder original, copies;
    test::WriteBytes(original / "Talmiro.ini", "[Modulo Privacy]\r\nLuogo=Brevano\r\n");
    std::filesystem::create_directories(original / "Paziente_1");
    test::WriteBytes(original / "Paziente_1" / "nota.txt", "pressione 120/80");
    std::filesystem::create_directories(original / "Documenti_Allegati");
    const std::filesystem::path copy = copies / "copy.zip";
    ASSERT_TRUE(CreateBackup(original.path(), copy, test::kMorning, test::kStation));
    const std::string bytes = test::ReadBytes(copy);
    const test::Tree data = test::DataTreeOf(original.path());

    int accepted = 0;
    for (std::size_t offset = 0; offset < bytes.size(); ++offset) {
        std::string damaged = bytes;
        damaged[offset] = static_cast<char>(damaged[offset] ^ 0x5A);
        test::WriteBytes(copy, damaged);
        if (!VerifyBackup(copy)) continue;
        // Only bytes restoring ignores (times, attributes, versions) may change unnoticed.
        ++accepted;
        TempFolder fresh;
        ASSERT_TRUE(RestoreBackup(copy, fresh.path(), test::kMorning)) << offset;
        ASSERT_TRUE(test::TreeOf(fresh.path()) == data) << "byte " << offset << " changed the restored data";
    }
    // Bounds the changes that go unnoticed to under a quarter of the bytes, so a verify that lets
    // much more through fails even if the restored data is right.
    EXPECT_LT(accepted, static_cast<int>(bytes.size() / 4));
}

// zipfile appends the entry and writes a matching directory, so the zip is well formed and its
// checksums are right. Only comparing the entries with the manifest can find the extra file.
TEST_F(DamagedCopy, AnEntryTheManifestDoesNotListIsRefused) {
    const std::string command = "python3 -c \"import sys, zipfile; z = zipfile.ZipFile(sys.argv[1], 'a'); "
                                "z.writestr('Documenti_Allegati/intruso.txt', 'x'); z.close()\" '" +
                                PathToUtf8(copy) + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const auto verified = VerifyBackup(copy);
    ASSERT_FALSE(verified);
    EXPECT_EQ(verified.failure().problem, BackupProblem::Damaged);
    EXPECT_NE(verified.failure().detail.find("intruso.txt"), std::string::npos) << verified.failure().detail;
}

TEST(DamagedFile, AFileThatIsNoZipIsRefusedAsDamaged) {
    TempFolder folder;
    test::WriteBytes(folder / "copy.zip", "not a zip at all");
    const auto verified = VerifyBackup(folder / "copy.zip");
    ASSERT_FALSE(verified);
    EXPECT_EQ(verified.failure().problem, BackupProblem::Damaged);

    // A file that is not there is a read failure, not damage, so the two cases stay distinct for
    // the user.
    const auto missing = VerifyBackup(folder / "none.zip");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.failure().problem, BackupProblem::ReadFailed);
}

}  // namespace
}  // namespace brevano
