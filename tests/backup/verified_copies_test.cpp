// A copy's verification remembered beside the copies: used while the copy keeps its size, time
// and manifest, read again when any of them changed or when asked to, and by the rotation.
#include <gtest/gtest.h>

#include <chrono>

#include "backup/backup.h"
#include "backup/backup_rotation.h"
#include "backup/verified_copies.h"
#include "backup_fixture.h"
#include "support/temp_folder.h"

namespace brevano {
namespace {

namespace fs = std::filesystem;

class RememberedVerification : public ::testing::Test {
public:
    void SetUp() override {
        test::FillProgramFolder(program.path());
        for (const BackupMoment& moment : {kOlder, kNewer}) {
            const auto made = CreateBackup(program.path(), copies / BackupFileName(moment), moment, test::kStation);
            ASSERT_TRUE(made) << DescribeBackupFailure(made.failure());
        }
        sound = test::ReadBytes(copy);
    }

    // Damage in the middle of an attachment's data, as a failing medium leaves it: the size,
    // the time and the manifest stay.
    void DamageInPlace() { ReplaceKeepingTime(Damaged()); }

    std::string Damaged() const {
        std::string bytes = sound;
        const std::size_t at = bytes.find("Documenti_Allegati/ecg.pdf") + 2000;
        bytes[at] = static_cast<char>(bytes[at] ^ 0x5A);
        return bytes;
    }

    void ReplaceKeepingTime(const std::string& bytes) {
        const fs::file_time_type time = fs::last_write_time(copy);
        test::WriteBytes(copy, bytes);
        fs::last_write_time(copy, time);
    }

    static constexpr BackupMoment kOlder{2026, 12, 14, 18, 0, 0};
    static constexpr BackupMoment kNewer{2026, 12, 15, 9, 30, 0};
    test::TempFolder program, copies;
    const fs::path copy = copies / BackupFileName(kNewer);
    std::string sound;
};

TEST_F(RememberedVerification, ACopyReadOnceIsTakenAsItWasFoundUntilVerifyReadsItAgain) {
    EXPECT_TRUE(VerifiedCopies(copies.path()).Verifies(copy));
    EXPECT_TRUE(fs::exists(copies / "brevano-verifiche.json"));
    DamageInPlace();
    ASSERT_FALSE(VerifyBackup(copy));

    EXPECT_TRUE(VerifiedCopies(copies.path()).Verifies(copy));
    const auto verified = VerifiedCopies(copies.path()).Verify(copy);
    ASSERT_FALSE(verified);
    EXPECT_EQ(verified.failure().problem, BackupProblem::Damaged);
    EXPECT_FALSE(VerifiedCopies(copies.path()).Verifies(copy));

    // Put right in place, it stays damaged to the list until read again.
    ReplaceKeepingTime(sound);
    EXPECT_FALSE(VerifiedCopies(copies.path()).Verifies(copy));
    EXPECT_TRUE(VerifiedCopies(copies.path()).Verify(copy));
    EXPECT_TRUE(VerifiedCopies(copies.path()).Verifies(copy));
}

TEST_F(RememberedVerification, ACopyJustMadeIsRememberedAsVerified) {
    VerifiedCopies(copies.path()).RememberVerified(copy);
    DamageInPlace();
    EXPECT_TRUE(VerifiedCopies(copies.path()).Verifies(copy));
}

TEST_F(RememberedVerification, ACopyThatChangedIsReadAgain) {
    struct Change {
        const char* what;
        void (*apply)(RememberedVerification&);
    };
    const Change changes[] = {
        {"a later time",
         [](RememberedVerification& t) {
             t.DamageInPlace();
             fs::last_write_time(t.copy, fs::last_write_time(t.copy) + std::chrono::seconds(2));
         }},
        {"another size", [](RememberedVerification& t) { t.ReplaceKeepingTime(t.Damaged() + '\0'); }},
        {"another manifest",  // as another copy of the same size and time would have
         [](RememberedVerification& t) {
             t.DamageInPlace();
             std::string remembered = test::ReadBytes(t.copies / "brevano-verifiche.json");
             const std::size_t hash = remembered.find("\"manifest\": \"") + 13;
             remembered[hash] = remembered[hash] == '0' ? '1' : '0';
             test::WriteBytes(t.copies / "brevano-verifiche.json", remembered);
         }},
        {"a remembered list that cannot be read",
         [](RememberedVerification& t) {
             t.DamageInPlace();
             test::WriteBytes(t.copies / "brevano-verifiche.json", "{\"format\": 1, \"copies\": [{\"name\": 3}]}");
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        test::WriteBytes(copy, sound);
        ASSERT_TRUE(VerifiedCopies(copies.path()).Verify(copy));
        change.apply(*this);
        EXPECT_FALSE(VerifiedCopies(copies.path()).Verifies(copy));
    }
}

TEST_F(RememberedVerification, TheRotationGoesByWhatWasRemembered) {
    DamageInPlace();
    ASSERT_FALSE(VerifiedCopies(copies.path()).Verify(copy));
    ReplaceKeepingTime(sound);
    // Still known as damaged: the older copy is the one that counts, and stays.
    EXPECT_TRUE(RotateBackups(copies.path(), 1).empty());
    ASSERT_TRUE(VerifiedCopies(copies.path()).Verify(copy));
    EXPECT_EQ(RotateBackups(copies.path(), 1), std::vector<fs::path>{copies / BackupFileName(kOlder)});
    // What was remembered of a removed copy goes at the next writing.
    ASSERT_TRUE(VerifiedCopies(copies.path()).Verify(copy));
    EXPECT_EQ(test::ReadBytes(copies / "brevano-verifiche.json").find(BackupFileName(kOlder)), std::string::npos);
}

}  // namespace
}  // namespace brevano
