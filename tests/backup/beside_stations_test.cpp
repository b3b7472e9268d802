// Copies taken while other stations append to the archives: every copy verifies and holds
// only whole cards.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "backup/backup.h"
#include "core/patient_archive.h"
#include "core/station_card.h"
#include "core/utf8_path.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace brevano {
namespace {

constexpr int kStations = 3;
constexpr int kCardsPerStation = 200;
constexpr int kCopies = 6;

// The stations are separate processes, and the first copy waits until one of them has created
// Pazienti.pro, since a copy taken earlier would have no patient archive to check.
TEST(BackupBesideStations, CopiesTakenWhileStationsAppendHoldOnlyWholeCards) {
    test::TempFolder program, copies;
    std::vector<std::unique_ptr<test::ChildProcess>> stations;
    for (int station = 0; station < kStations; ++station) {
        stations.push_back(std::make_unique<test::ChildProcess>(
            std::vector<std::string>{BREVANO_ARCHIVE_WORKER, "append", PathToUtf8(program.path()),
                                     std::to_string(station), std::to_string(kCardsPerStation)}));
    }
    while (!std::filesystem::exists(program / "Pazienti.pro")) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    int copiesWhileAppending = 0;
    for (int copy = 0; copy < kCopies; ++copy) {
        const std::filesystem::path file = copies / ("copy" + std::to_string(copy) + ".zip");
        const auto made = CreateBackup(program.path(), file, {2026, 12, 15, 9, 30, copy}, "STUDIO-1");
        ASSERT_TRUE(made) << DescribeBackupFailure(made.failure());
        ASSERT_TRUE(VerifyBackup(file));

        // A new folder for each copy, so that the cards counted below come from this copy alone.
        test::TempFolder restored;
        ASSERT_TRUE(RestoreBackup(file, restored.path(), {2026, 12, 15, 9, 31, copy}));
        EXPECT_EQ(std::filesystem::file_size(restored / "Pazienti.pro") % 4436, 0u);
        int cards = 0;
        ASSERT_TRUE(ScanPatientArchive(restored.path(), [&](std::int32_t, const TSchedaPaziente& card) {
            EXPECT_TRUE(test::IsWholeStationCard(card));
            ++cards;
            return true;
        }));
        // Fewer than 3 * 200 = 600 cards means that the stations had not finished when this copy
        // was taken.
        if (cards < kStations * kCardsPerStation) ++copiesWhileAppending;
    }
    for (auto& station : stations) EXPECT_EQ(station->Wait(), 0);
    // Keeps the test from passing without testing anything: had the stations finished before the
    // first copy, each copy would hold all 600 cards and no copy would have met an append. Raise
    // kCardsPerStation if this fails on a fast machine.
    EXPECT_GT(copiesWhileAppending, 0);
}

}  // namespace
}  // namespace brevano
