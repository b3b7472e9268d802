// The archives go into a copy block by block, under the shared lock for one block at a time:
// stations save between two blocks, and the copy is the archive as it was when its entry
// began, byte for byte, every record whole.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backup/archive_blocks.h"
#include "backup/backup.h"
#include "backup_fixture.h"
#include "core/patient_record.h"
#include "core/read_ahead.h"
#include "core/station_card.h"
#include "core/utf8_path.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace brevano {
namespace {

// An archive is filled with generated cards and read while other processes write to it, and the
// copy is compared with bytes built from the same generator. The first test takes the blocks one
// at a time through ArchiveBlocks, so that it can place another station's saves exactly between
// two of them. The later ones go through CreateBackup and read the archive back out of the copy
// with a restore, the last with two stations appending at the same time.
constexpr std::size_t kCard = PatientLayout::kSize;
// Several blocks' worth, so a copy lets the lock go a few times within the archive.
constexpr int kCards = 5 * RecordsPerBlock(kCard);

// The same station and numbers have to give the same bytes each time, since the tests use this to
// rebuild the cards that a worker process wrote.
std::string Cards(int station, int first, int count) {
    std::string bytes;
    for (int i = first; i < first + count; ++i) {
        const TSchedaPaziente card = test::StationCard(station, i);
        bytes.append(card.Bytes().data(), card.Bytes().size());
    }
    return bytes;
}

// Waits for the worker to end, so its saves are complete before the test takes the next block.
int RunWorker(const std::vector<std::string>& arguments) {
    std::vector<std::string> command{BREVANO_ARCHIVE_WORKER};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return test::ChildProcess(command).Wait();
}

// Each call restores into a new folder, and the attempt number only sets the seconds of the
// moment. The check is an EXPECT because an ASSERT cannot be used in a function that returns a
// value.
std::string CopiedArchive(const std::filesystem::path& copy, int attempt) {
    test::TempFolder restored;
    const auto put = RestoreBackup(copy, restored.path(), {2026, 12, 15, 10, 0, attempt});
    EXPECT_TRUE(put) << DescribeBackupFailure(put.failure());
    return test::ReadBytes(restored / "Pazienti.pro");
}

TEST(StreamedArchive, StationsSaveBetweenTwoBlocksAndTheCopyIsTheArchiveAsItWasWhenItBegan) {
    test::TempFolder program;
    const std::string before = Cards(9, 0, kCards);
    // The remains of an interrupted append: no record, and the next append goes over them.
    test::WriteBytes(program / "Pazienti.pro", before + std::string(100, 'x'));

    BackupResult<ArchiveBlocks> opened = ArchiveBlocks::Open(program / "Pazienti.pro", kCard);
    ASSERT_TRUE(opened) << DescribeBackupFailure(opened.failure());
    ArchiveBlocks reading = *std::move(opened);
    // Only whole cards count: the 100 bytes after the last one are already left out of the size.
    EXPECT_EQ(reading.Size(), before.size());
    std::string copied;
    // Gives 0 at the end of the archive and also on a failure, so the loop below ends in both
    // cases, with the failure already reported.
    const auto next = [&]() -> std::size_t {
        const BackupResult<std::string_view> block = reading.Next();
        EXPECT_TRUE(block) << DescribeBackupFailure(block.failure());
        copied += block ? *block : std::string_view();
        return block ? block->size() : 0;
    };
    EXPECT_EQ(next(), RecordsPerBlock(kCard) * kCard);

    // Another station appends three cards and rewrites the last one, each within its wait.
    const std::string folder = PathToUtf8(program.path());
    EXPECT_EQ(RunWorker({"append", folder, "7", "3"}), 0);
    // Cards are counted from 1 here, so kCards is the last card of the original archive, which
    // lies in a block not read yet.
    EXPECT_EQ(RunWorker({"rewrite", folder, "8", std::to_string(kCards), "1", "1"}), 0);

    while (next() > 0) {
    }
    std::string expected = before;
    // The rewritten card was saved before its block was read, so the copy holds the new one. The
    // three appended cards lie past the size found at opening and stay out.
    expected.replace(expected.size() - kCard, kCard, Cards(8, 0, 1));
    EXPECT_TRUE(copied == expected) << "copied " << copied.size() << " bytes of " << expected.size();
    // The first appended card starts where the 100 stray bytes were, so none of them is left
    // between the cards.
    EXPECT_EQ(test::ReadBytes(program / "Pazienti.pro"), expected + Cards(7, 0, 3));
}

TEST(StreamedArchive, ACopyHoldsTheWholeRecordsWithoutThePartialTailOfAnInterruptedAppend) {
    test::TempFolder program, copies;
    const std::string cards = Cards(9, 0, 3);
    test::WriteBytes(program / "Pazienti.pro", cards + std::string(100, 'x'));
    const auto made = CreateBackup(program.path(), copies / "copy.zip", test::kMorning, test::kStation);
    ASSERT_TRUE(made) << DescribeBackupFailure(made.failure());
    EXPECT_TRUE(CopiedArchive(copies / "copy.zip", 0) == cards);
}

TEST(StreamedArchive, CopiesTakenWhileStationsAppendAreByteForByteTheArchivesBeginning) {
    test::TempFolder program, copies;
    const std::string before = Cards(9, 0, kCards);
    test::WriteBytes(program / "Pazienti.pro", before);
    std::vector<std::unique_ptr<test::ChildProcess>> stations;
    for (int station = 0; station < 2; ++station) {
        stations.push_back(std::make_unique<test::ChildProcess>(std::vector<std::string>{
            BREVANO_ARCHIVE_WORKER, "append", PathToUtf8(program.path()), std::to_string(station), "300"}));
    }
    std::vector<std::filesystem::path> made;
    for (int copy = 0; copy < 4; ++copy) {
        made.push_back(copies / ("copy" + std::to_string(copy) + ".zip"));
        const auto summary = CreateBackup(program.path(), made.back(), {2026, 12, 15, 9, 30, copy}, test::kStation);
        ASSERT_TRUE(summary) << DescribeBackupFailure(summary.failure());
    }
    // The archive is read only after both stations have ended; before that it could still grow.
    // Its size then has to show all 600 cards, 300 from each, so no append was lost to the other
    // station or to a copy.
    for (auto& station : stations) EXPECT_EQ(station->Wait(), 0);

    const std::string live = test::ReadBytes(program / "Pazienti.pro");
    ASSERT_EQ(live.size(), before.size() + 600 * kCard);
    for (std::size_t i = 0; i < made.size(); ++i) {
        const std::string copied = CopiedArchive(made[i], static_cast<int>(i));
        EXPECT_EQ(copied.size() % kCard, 0u);
        EXPECT_GE(copied.size(), before.size());
        // Appending only adds at the end, so whatever moment a copy was taken at, it has to be a
        // beginning of the final archive. The two checks before this one rule out a cut card and a
        // copy shorter than the archive at the start.
        EXPECT_TRUE(live.starts_with(copied)) << "copy " << i << " differs from the archive it was taken of";
    }
}

}  // namespace
}  // namespace brevano
