// Several stations on one shared folder: real processes append and scan the same archive at
// once; every card arrives whole and none is lost.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/patient_archive.h"
#include "core/utf8_path.h"
#include "station_card.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace brevano {
namespace {

constexpr int kStations = 6;
constexpr int kCardsPerStation = 60;

TEST(SeveralStations, ConcurrentAppendsLoseNothingAndScansSeeWholeCards) {
    test::TempFolder root;
    // The shared folder's name reaches every station whole, even with letters that the
    // Windows code page of main's arguments cannot hold.
    const std::filesystem::path folder = root / "Studio Dott. \xC5\x81ukasz Citt\xC3\xA0";
    std::filesystem::create_directory(folder);
    std::vector<std::unique_ptr<test::ChildProcess>> stations;
    for (int station = 0; station < kStations; ++station) {
        stations.push_back(std::make_unique<test::ChildProcess>(
            std::vector<std::string>{BREVANO_ARCHIVE_WORKER, "append", PathToUtf8(folder), std::to_string(station),
                                     std::to_string(kCardsPerStation)}));
    }
    stations.push_back(std::make_unique<test::ChildProcess>(
        std::vector<std::string>{BREVANO_ARCHIVE_WORKER, "scan", PathToUtf8(folder), "40"}));
    for (auto& station : stations) EXPECT_EQ(station->Wait(), 0);

    std::set<std::string> signatures;
    const ArchiveStatus scanned = ScanPatientArchive(folder, [&](std::int32_t, const TSchedaPaziente& card) {
        EXPECT_TRUE(test::IsWholeStationCard(card));
        signatures.insert(card.Text(PatientField::Paziente).substr(0, card.Text(PatientField::Paziente).find('|')));
        return true;
    });
    ASSERT_TRUE(scanned.ok());
    EXPECT_EQ(std::filesystem::file_size(folder / "Pazienti.pro"), std::uintmax_t{kStations} * kCardsPerStation * 4436);
    EXPECT_EQ(signatures.size(), std::size_t{kStations} * kCardsPerStation);
    for (int station = 0; station < kStations; ++station) {
        for (int i = 0; i < kCardsPerStation; ++i) EXPECT_TRUE(signatures.count(test::StationSignature(station, i)));
    }
}

// Every wait of the test ends: a station that stops, or never gets going, fails it instead.
constexpr auto kStationLimit = std::chrono::minutes(2);

// Whether station made file before it ended or the limit passed.
bool MadeBy(const std::filesystem::path& file, test::ChildProcess& station) {
    const auto deadline = std::chrono::steady_clock::now() + kStationLimit;
    while (!std::filesystem::exists(file)) {
        if (const std::optional<int> ended = station.WaitFor(std::chrono::milliseconds(10))) {
            ADD_FAILURE() << "the station ended with " << *ended << " before its first scan";
            return false;
        }
        if (std::chrono::steady_clock::now() >= deadline) return false;
    }
    return true;
}

int EndOf(test::ChildProcess& station) {
    if (const std::optional<int> status = station.WaitFor(kStationLimit)) return *status;
    station.Kill();
    station.Wait();
    return -1;
}

TEST(SeveralStations, SavesSucceedBesideStationsThatKeepScanning) {
    constexpr int kCards = 4000;
    constexpr int kScanners = 4;
    constexpr int kSaves = 40;
    test::TempFolder folder;
    std::string archive;
    for (int i = 0; i < kCards; ++i) {
        const TSchedaPaziente card = test::StationCard(0, i);
        archive.append(card.Bytes().data(), card.Bytes().size());
    }
    test::WriteBytes(folder / "Pazienti.pro", archive);

    // Scans that overlap without a break: under a lock held for a whole scan, a save would
    // wait them out and fail.
    const std::filesystem::path stop = folder / "stop";
    std::vector<std::unique_ptr<test::ChildProcess>> scanners;
    // However the test ends, the scanners are told to stop before they are waited for.
    struct StopOnExit {
        std::filesystem::path stop;
        ~StopOnExit() { test::WriteBytes(stop, ""); }
    } stopOnExit{stop};
    for (int i = 0; i < kScanners; ++i) {
        const std::filesystem::path started = folder / ("started-" + std::to_string(i));
        scanners.push_back(std::make_unique<test::ChildProcess>(std::vector<std::string>{
            BREVANO_ARCHIVE_WORKER, "scan-until", PathToUtf8(folder.path()), PathToUtf8(started), PathToUtf8(stop)}));
        ASSERT_TRUE(MadeBy(started, *scanners.back())) << "scanner " << i << " under way";
    }
    test::ChildProcess saver({BREVANO_ARCHIVE_WORKER, "rewrite", PathToUtf8(folder.path()), "1", "1",
                              std::to_string(kSaves), std::to_string(kSaves)});
    EXPECT_EQ(EndOf(saver), 0) << "every save succeeds (3: a lock not had in time; -1: no end)";
    test::WriteBytes(stop, "");
    for (auto& scanner : scanners) EXPECT_EQ(EndOf(*scanner), 0) << "every scan succeeds and sees whole cards";

    int saved = 0;
    ASSERT_TRUE(ScanPatientArchive(folder.path(), [&](std::int32_t number, const TSchedaPaziente& card) {
        EXPECT_TRUE(test::IsWholeStationCard(card));
        if (number <= kSaves) saved += card == test::StationCard(1, number - 1);
        return true;
    }).ok());
    EXPECT_EQ(saved, kSaves);
}

}  // namespace
}  // namespace brevano
