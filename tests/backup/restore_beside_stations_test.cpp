// Restores made while other stations keep saving: a save acknowledged after a restore has put
// the copy in place lands in the archive that is then the live one, never in the one moved
// aside, where nobody would look for it.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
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
constexpr int kRestores = 4;

struct Ack {
    int station = 0;
    int index = 0;
    std::int64_t heldAt = 0;  // steady clock, nanoseconds, while the station held the archive
};

// Whole lines only: the kill may cut the last one short.
std::vector<Ack> ReadAcks(const std::filesystem::path& file) {
    std::vector<Ack> acks;
    std::ifstream in(file, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    std::string line;
    while (std::getline(all, line)) {
        if (all.eof()) break;
        Ack ack;
        std::int32_t number = 0;
        std::istringstream(line) >> number >> ack.station >> ack.index >> ack.heldAt;
        acks.push_back(ack);
    }
    return acks;
}

std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::set<std::string> SignaturesIn(const std::filesystem::path& folder) {
    std::set<std::string> signatures;
    EXPECT_TRUE(ScanPatientArchive(folder, [&](std::int32_t, const TSchedaPaziente& card) {
        const std::string name = card.Text(PatientField::Paziente);
        signatures.insert(name.substr(0, name.find('|')));
        return true;
    }).ok());
    return signatures;
}

TEST(RestoreBesideStations, SavesAcknowledgedAfterARestoreAreInTheArchiveThenLive) {
    test::TempFolder program, copies;
    {
        auto archive = OpenPatientArchive(program.path(), ArchiveAccess::Write);
        ASSERT_TRUE(archive.ok());
        for (int i = 0; i < 20; ++i) ASSERT_TRUE(AppendPatientRecord(*archive, test::StationCard(9, i)).ok());
        ASSERT_TRUE(ClosePatientArchive(*archive).ok());
    }
    const std::filesystem::path copy = copies / "copy.zip";
    ASSERT_TRUE(CreateBackup(program.path(), copy, {2026, 12, 15, 9, 0, 0}, "STUDIO-1"));

    std::vector<std::unique_ptr<test::ChildProcess>> stations;
    for (int station = 0; station < kStations; ++station) {
        stations.push_back(std::make_unique<test::ChildProcess>(std::vector<std::string>{
            BREVANO_ARCHIVE_WORKER, "append-acked", PathToUtf8(program.path()), std::to_string(station),
            PathToUtf8(copies / ("acks-" + std::to_string(station)))}));
    }
    // Epoch r runs from the end of restore r to the start of the next; its saves belong in the
    // archive that restore r put in place: moved aside by restore r + 1, or still live.
    struct Epoch {
        std::int64_t from = 0;
        std::int64_t to = 0;
        std::filesystem::path archiveFolder;
    };
    std::vector<Epoch> epochs;
    for (int restore = 0; restore < kRestores; ++restore) {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        const std::int64_t started = Now();
        const auto restored = RestoreBackup(copy, program.path(), {2026, 12, 15, 10, 0, restore});
        ASSERT_TRUE(restored) << DescribeBackupFailure(restored.failure());
        if (!epochs.empty()) {
            epochs.back().to = started;
            epochs.back().archiveFolder = restored->keptFolder;
        }
        epochs.push_back({Now(), 0, program.path()});
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    for (auto& station : stations) {
        station->Kill();
        station->Wait();
    }
    epochs.back().to = Now();

    int checked = 0;
    for (const Epoch& epoch : epochs) {
        const std::set<std::string> there = SignaturesIn(epoch.archiveFolder);
        for (int station = 0; station < kStations; ++station) {
            for (const Ack& ack : ReadAcks(copies / ("acks-" + std::to_string(station)))) {
                if (ack.heldAt <= epoch.from || ack.heldAt >= epoch.to) continue;
                ++checked;
                EXPECT_TRUE(there.count(test::StationSignature(ack.station, ack.index)))
                    << "card " << test::StationSignature(ack.station, ack.index) << " acknowledged "
                    << (ack.heldAt - epoch.from) / 1000 << " us after a restore is missing from "
                    << PathToUtf8(epoch.archiveFolder);
            }
        }
    }
    EXPECT_GT(checked, kStations * kRestores);
}

}  // namespace
}  // namespace brevano
