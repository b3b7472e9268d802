// Stations killed at random moments while they append and rewrite cards: every save they
// reported is in the archive, whole; a torn record is only ever the tail, and the next append
// realigns it; no lock outlives the station that held it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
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

constexpr int kKills = 300;
// The bound that keeps the test short on a busy machine; the kills made until then count.
constexpr auto kTimeBound = std::chrono::seconds(40);
constexpr int kMaxPauseBeforeKillMs = 12;
constexpr int kRewriteLanes = 2;
constexpr int kAppendLanes = 2;
constexpr int kRecordsPerRewriteLane = 8;
constexpr std::size_t kCardSize = TSchedaPaziente::kSize;
constexpr int kLastCard = 1000000;

struct Ack {
    std::int32_t number;
    int station;
    int index;
};

// The complete lines of an acknowledgement file; a kill may cut the last one short, or come
// before the file was made.
std::vector<Ack> ReadAcks(const std::filesystem::path& file) {
    std::vector<Ack> acks;
    if (!std::filesystem::exists(file)) return acks;
    std::istringstream lines(test::ReadBytes(file));
    std::string line;
    while (std::getline(lines, line)) {
        if (lines.eof()) break;  // no line break: cut short
        Ack ack{};
        std::istringstream(line) >> ack.number >> ack.station >> ack.index;
        acks.push_back(ack);
    }
    return acks;
}

struct Figures {
    int kills = 0;
    int tornTails = 0;
    std::size_t appendsAcknowledged = 0;
    std::size_t rewritesAcknowledged = 0;
    std::int32_t records = 0;
};

class Stations {
public:
    explicit Stations(const std::filesystem::path& folder) : folder_(folder) {}

    // Lane l < kRewriteLanes rewrites its own records; the others append.
    void Start(int lane) {
        const int station = nextStation_++;
        const std::filesystem::path acks = folder_ / ("acks-" + std::to_string(station));
        std::vector<std::string> command{BREVANO_ARCHIVE_WORKER};
        if (lane < kRewriteLanes) {
            command.insert(command.end(), {"rewrite-acked", PathToUtf8(folder_), std::to_string(station),
                                           std::to_string(1 + lane * kRecordsPerRewriteLane),
                                           std::to_string(kRecordsPerRewriteLane), PathToUtf8(acks)});
        } else {
            command.insert(command.end(), {"append-acked", PathToUtf8(folder_), std::to_string(station), PathToUtf8(acks)});
        }
        ackFiles_[station] = {acks, lane < kRewriteLanes};
        lanes_[lane] = std::make_unique<test::ChildProcess>(command);
    }

    void Kill(int lane) {
        lanes_[lane]->Kill();
        lanes_[lane]->Wait();
        lanes_[lane].reset();
    }

    // Every acknowledged save, as (acks of appends, acks of rewrites).
    std::pair<std::vector<Ack>, std::vector<Ack>> Acknowledged() const {
        std::pair<std::vector<Ack>, std::vector<Ack>> all;
        for (const auto& [station, file] : ackFiles_) {
            for (const Ack& ack : ReadAcks(file.first)) (file.second ? all.second : all.first).push_back(ack);
        }
        return all;
    }

private:
    std::filesystem::path folder_;
    int nextStation_ = 1;
    std::map<int, std::unique_ptr<test::ChildProcess>> lanes_;
    std::map<int, std::pair<std::filesystem::path, bool>> ackFiles_;  // station: file, rewrites
};

// The bytes after the last whole record, seen under the exclusive lock, so no living station
// is in the middle of a write; failing to get the lock means a dead station left it held.
std::uint64_t TailUnderTheLock(const std::filesystem::path& folder) {
    ArchiveResult<PatientArchive> archive = OpenPatientArchive(folder, ArchiveAccess::Write);
    EXPECT_TRUE(archive.ok()) << "the lock is free again";
    if (!archive) return 0;
    const std::uint64_t tail = archive->PartialTailBytes().value();
    EXPECT_TRUE(ClosePatientArchive(*archive).ok());
    return tail;
}

TEST(Crash, KilledStationsLoseNoAcknowledgedSave) {
    test::TempFolder folder;
    {
        ArchiveResult<PatientArchive> archive = OpenPatientArchive(folder.path(), ArchiveAccess::Write);
        ASSERT_TRUE(archive.ok());
        for (int i = 0; i < kRewriteLanes * kRecordsPerRewriteLane; ++i)
            ASSERT_TRUE(AppendPatientRecord(*archive, test::StationCard(0, i)).ok());
        ASSERT_TRUE(ClosePatientArchive(*archive).ok());
    }
    // As a station killed in the middle of an append leaves it: a kill rarely lands inside
    // the write itself, so the run starts with one.
    const TSchedaPaziente torn = test::StationCard(0, kLastCard);
    test::WriteBytes(PatientArchivePath(folder.path()), test::ReadBytes(PatientArchivePath(folder.path())) +
                                                            std::string(torn.Bytes().data(), kCardSize / 3));

    Figures figures;
    Stations stations(folder.path());
    constexpr int kLanes = kRewriteLanes + kAppendLanes;
    for (int lane = 0; lane < kLanes; ++lane) stations.Start(lane);
    std::mt19937 random(std::random_device{}());
    const auto deadline = std::chrono::steady_clock::now() + kTimeBound;
    while (figures.kills < kKills && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<>(0, kMaxPauseBeforeKillMs * 1000)(random)));
        const int lane = std::uniform_int_distribution<>(0, kLanes - 1)(random);
        stations.Kill(lane);
        ++figures.kills;
        if (TailUnderTheLock(folder.path()) != 0) ++figures.tornTails;
        stations.Start(lane);
    }
    for (int lane = 0; lane < kLanes; ++lane) stations.Kill(lane);

    // The next append lands on a whole-record boundary, over any torn tail.
    {
        ArchiveResult<PatientArchive> archive =
            PatientArchive::Open(folder.path(), ArchiveAccess::Write, std::chrono::milliseconds(0));
        ASSERT_TRUE(archive.ok()) << "no lock outlives a killed station";
        ASSERT_TRUE(AppendPatientRecord(*archive, test::StationCard(0, kLastCard)).ok());
        ASSERT_TRUE(ClosePatientArchive(*archive).ok());
    }
    const std::string bytes = test::ReadBytes(PatientArchivePath(folder.path()));
    ASSERT_EQ(bytes.size() % kCardSize, 0u);
    std::vector<TSchedaPaziente> cards(bytes.size() / kCardSize);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        std::copy_n(bytes.data() + i * kCardSize, kCardSize, cards[i].Bytes().data());
        EXPECT_TRUE(test::IsWholeStationCard(cards[i])) << "record " << i + 1 << " is torn";
    }
    EXPECT_EQ(cards.back(), test::StationCard(0, kLastCard));

    const auto [appends, rewrites] = stations.Acknowledged();
    for (const Ack& ack : appends) {
        ASSERT_LE(static_cast<std::size_t>(ack.number), cards.size());
        EXPECT_EQ(cards[static_cast<std::size_t>(ack.number - 1)], test::StationCard(ack.station, ack.index))
            << "appended record " << ack.number;
    }
    // A rewritten record holds its last acknowledged card, or one written after it.
    std::map<std::int32_t, std::pair<int, int>> lastRewrite;
    for (const Ack& ack : rewrites) lastRewrite[ack.number] = std::max(lastRewrite[ack.number], {ack.station, ack.index});
    for (const auto& [number, last] : lastRewrite) {
        const std::string signature = cards[static_cast<std::size_t>(number - 1)].Text(PatientField::Paziente);
        int station = 0;
        int index = 0;
        ASSERT_EQ(std::sscanf(signature.c_str(), "S%d-%d", &station, &index), 2);
        EXPECT_GE(std::make_pair(station, index), last) << "rewritten record " << number;
    }

    figures.appendsAcknowledged = appends.size();
    figures.rewritesAcknowledged = rewrites.size();
    figures.records = static_cast<std::int32_t>(cards.size());
    std::cout << "crash run: " << figures.kills << " kills, " << figures.appendsAcknowledged
              << " acknowledged appends, " << figures.rewritesAcknowledged << " acknowledged rewrites, "
              << figures.records << " records, " << figures.tornTails << " torn tails seen\n";
    RecordProperty("kills", figures.kills);
    RecordProperty("torn_tails", figures.tornTails);
    RecordProperty("records", figures.records);
    EXPECT_GE(figures.kills, 100) << "too few kills within the bound to say anything";
}

}  // namespace
}  // namespace brevano
