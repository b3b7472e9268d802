// Keeping the newest copies that verify, and removing older ones only then.
#include <gtest/gtest.h>

#include "backup/backup.h"
#include "backup/backup_rotation.h"
#include "backup_fixture.h"
#include "support/temp_folder.h"

namespace brevano {
namespace {

using test::TempFolder;

// Each test starts from copies dated the 1st to the 5th of December, the one of the 4th then
// overwritten with bytes that are no archive, and a text file beside them. RotateBackups runs on
// that folder, and Names, which reads it again through ListBackupCopies, tells what is left.
class Rotation : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(program / "Paziente_1");
        test::WriteBytes(program / "Talmiro.ini", "[Modulo Privacy]\r\n");
        for (int day = 1; day <= 5; ++day) {
            const BackupMoment moment{2026, 12, day, 18, 0, 0};
            ASSERT_TRUE(CreateBackup(program.path(), copies / BackupFileName(moment), moment, test::kStation));
        }
        test::WriteBytes(copies / "Brevano_2026-12-04_18-00.zip", "damaged");
        test::WriteBytes(copies / "notes.txt", "not a copy");
    }

    // The order is the one ListBackupCopies gives, not sorted here, so the expectations also check
    // that the newest comes first.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const BackupCopy& copy : ListBackupCopies(copies.path())) names.push_back(copy.file.filename().string());
        return names;
    }

    TempFolder program, copies;
};

TEST_F(Rotation, KeepsTheNewestVerifiedCopiesAndWhatIsNewerThanThem) {
    EXPECT_EQ(Names(), (std::vector<std::string>{"Brevano_2026-12-05_18-00.zip", "Brevano_2026-12-04_18-00.zip",
                                                 "Brevano_2026-12-03_18-00.zip", "Brevano_2026-12-02_18-00.zip",
                                                 "Brevano_2026-12-01_18-00.zip"}));
    // The two newest that verify are the 5th and the 3rd, so the 2nd and the 1st go. The 4th stays
    // because it is newer than the 3rd.
    const auto removed = RotateBackups(copies.path(), 2);
    EXPECT_EQ(removed.size(), 2u);
    // The damaged copy of the 4th does not count among the two kept.
    EXPECT_EQ(Names(), (std::vector<std::string>{"Brevano_2026-12-05_18-00.zip", "Brevano_2026-12-04_18-00.zip",
                                                 "Brevano_2026-12-03_18-00.zip"}));
    EXPECT_TRUE(std::filesystem::exists(copies / "notes.txt"));
}

TEST_F(Rotation, RemovesNothingWhileFewerCopiesVerifyThanAreToBeKept) {
    // Four of the five verify, one short of the number asked for, so even the damaged copy stays.
    EXPECT_TRUE(RotateBackups(copies.path(), 5).empty());
    EXPECT_EQ(Names().size(), 5u);
}

}  // namespace
}  // namespace brevano
