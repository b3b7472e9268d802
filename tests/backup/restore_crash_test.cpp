// A restore killed at any point: once the next command has looked at the folder, it holds
// wholly the old data or wholly the copy's, the replaced data is kept whole, and nothing of
// the restore is left behind.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "backup/backup.h"
#include "backup/backup_contents.h"
#include "backup/restore_journal.h"
#include "backup/restore_staging.h"
#include "backup_fixture.h"
#include "core/file_faults.h"
#include "core/utf8_path.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace brevano {
namespace {

// The data items of a folder with everything in them, whatever their names.
test::Tree DataOf(const std::filesystem::path& folder) {
    test::Tree data;
    for (const auto& [name, bytes] : test::TreeOf(folder)) {
        if (IsDataItemName(name.substr(0, name.find('/'))) && name.find(".tmp-") == std::string::npos) data[name] = bytes;
    }
    return data;
}

// What is left in the program folder of a restore: its staging folder, its journal.
std::vector<std::string> RestoreLeftovers(const std::filesystem::path& folder) {
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (IsStagingFolderName(entry.path()) || entry.path() == RestoreJournalPath(folder))
            left.push_back(PathToUtf8(entry.path().filename()));
    }
    return left;
}

class RestoreCrash : public ::testing::Test {
protected:
    void SetUp() override {
        test::FillProgramFolder(earlier_.path(), 1);
        std::filesystem::create_directories(earlier_ / "Paziente_9" / "Referti");  // only in the copy
        test::WriteBytes(earlier_ / "Paziente_9" / "Referti" / "eco.pdf", test::SampleBytes(3000, 5));
        ASSERT_TRUE(CreateBackup(earlier_.path(), copies_ / "copy.zip", test::kMorning, test::kStation));
        copyData_ = DataOf(earlier_.path());
    }

    // A program folder with data other than the copy's; its data.
    test::Tree FreshProgramFolder(const std::filesystem::path& folder) {
        test::FillProgramFolder(folder, 2);
        std::filesystem::create_directories(folder / "Paziente_7");  // only before the restore
        return DataOf(folder);
    }

    // The folder holds one whole side, and the other side's data is where it belongs.
    enum class Side { Old, New, Mixed };
    Side Check(const std::filesystem::path& folder, const test::Tree& oldData) {
        const test::Tree now = DataOf(folder);
        const std::filesystem::path kept = folder / "Ripristino_2026-12-15_09-30-05";
        EXPECT_TRUE(RestoreLeftovers(folder).empty()) << RestoreLeftovers(folder).front();
        if (now == oldData) {
            EXPECT_FALSE(std::filesystem::exists(kept) && !DataOf(kept).empty()) << "nothing moved aside";
            return Side::Old;
        }
        if (now == copyData_) {
            EXPECT_TRUE(DataOf(kept) == oldData) << "the replaced data is kept whole";
            return Side::New;
        }
        return Side::Mixed;
    }

    test::TempFolder earlier_, copies_;
    test::Tree copyData_;
};

// Ends the restoring process at every rename it makes in turn, from the staged files of the
// unpacking through the journal to the last move; the tool's next command finishes the work.
TEST_F(RestoreCrash, KilledAtEveryRenameTheFolderIsWhollyOldOrWhollyNew) {
    int olds = 0, news = 0;
    for (int exitAt = 1;; ++exitAt) {
        test::TempFolder program;
        const test::Tree oldData = FreshProgramFolder(program.path());
        test::ChildProcess restore({BREVANO_RESTORE_WORKER, PathToUtf8(copies_ / "copy.zip"),
                                    PathToUtf8(program.path()), std::to_string(exitAt)});
        const int status = restore.Wait();
        if (status == 0) break;  // past the last rename: the restore ran through
        ASSERT_EQ(status, file_faults::kExitStatus) << "at rename " << exitAt;
        ASSERT_LT(exitAt, 1000);

        // As the program's start does it.
        const InterruptedRestore found = FinishInterruptedRestore(program.path());
        EXPECT_NE(found, InterruptedRestore::Failed);
        EXPECT_NE(found, InterruptedRestore::Running);
        EXPECT_EQ(FinishInterruptedRestore(program.path()), InterruptedRestore::None) << "said once";
        RemoveAbandonedStaging(program.path());
        const Side side = Check(program.path(), oldData);
        EXPECT_NE(side, Side::Mixed) << "killed at rename " << exitAt;
        (side == Side::Old ? olds : news) += side != Side::Mixed;
        EXPECT_EQ(found == InterruptedRestore::Completed, side == Side::New) << "at rename " << exitAt;
    }
    EXPECT_GT(olds, 5);
    EXPECT_GT(news, 5) << "kills inside the exchange itself";
}

// Killed from outside at moments spread over a whole restore of many patient folders.
TEST_F(RestoreCrash, KilledAtRandomMomentsTheFolderIsWhollyOldOrWhollyNew) {
    for (int i = 1; i <= 300; ++i) {
        std::filesystem::create_directories(earlier_ / ("Paziente_" + std::to_string(100 + i)));
        test::WriteBytes(earlier_ / ("Paziente_" + std::to_string(100 + i)) / "nota.txt", std::to_string(i));
    }
    ASSERT_TRUE(CreateBackup(earlier_.path(), copies_ / "copy.zip", test::kMorning, test::kStation));
    copyData_ = DataOf(earlier_.path());
    const auto measure = [&] {
        test::TempFolder program;
        FreshProgramFolder(program.path());
        const auto start = std::chrono::steady_clock::now();
        test::ChildProcess restore({BREVANO_RESTORE_WORKER, PathToUtf8(copies_ / "copy.zip"), PathToUtf8(program.path()), "0"});
        EXPECT_EQ(restore.Wait(), 0);
        return std::chrono::steady_clock::now() - start;
    };
    const auto whole = measure();
    constexpr int kKills = 24;
    int olds = 0, news = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        test::TempFolder program;
        const test::Tree oldData = FreshProgramFolder(program.path());
        test::ChildProcess restore({BREVANO_RESTORE_WORKER, PathToUtf8(copies_ / "copy.zip"), PathToUtf8(program.path()), "0"});
        std::this_thread::sleep_for(whole * kill / kKills);
        restore.Kill();
        restore.Wait();
        EXPECT_NE(FinishInterruptedRestore(program.path()), InterruptedRestore::Failed);
        RemoveAbandonedStaging(program.path());
        const Side side = Check(program.path(), oldData);
        EXPECT_NE(side, Side::Mixed) << "killed after " << kill << "/" << kKills << " of the restore";
        olds += side == Side::Old;
        news += side == Side::New;
    }
    EXPECT_EQ(olds + news, kKills);
}

}  // namespace
}  // namespace brevano
