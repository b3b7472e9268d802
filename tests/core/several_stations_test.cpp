// Several stations on one shared folder: real processes append and scan the same archive at
// once; every card arrives whole and none is lost.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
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

}  // namespace
}  // namespace brevano
