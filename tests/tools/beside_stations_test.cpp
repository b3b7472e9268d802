// The tool shares the archive with running workstations: a dump whose reader is slow must
// not keep a station from saving.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "archive_tool_run.h"
#include "core/patient_archive.h"
#include "support/temp_folder.h"

namespace brevano {
namespace {

constexpr int kCards = 1000;  // far more output than a pipe holds

TSchedaPaziente Card(const std::string& name) {
    TSchedaPaziente card;
    card.SetText(PatientField::Paziente, name);
    card.SetFlag(PatientField::Ricontatta, false);
    return card;
}

TEST(ArchiveToolBesideStations, SaveSucceedsWhileADumpWaitsForItsReader) {
    test::TempFolder folder;
    {
        auto archive = OpenPatientArchive(folder.path(), ArchiveAccess::Write);
        ASSERT_TRUE(archive.ok());
        for (int i = 1; i <= kCards; ++i)
            ASSERT_TRUE(AppendPatientRecord(*archive, Card("Paziente " + std::to_string(i))).ok());
        ASSERT_TRUE(ClosePatientArchive(*archive).ok());
    }

    test::PipedToolRun dump({"dump", PatientArchivePath(folder.path()).string()});
    std::string output = dump.ReadSome();  // the dump has its first cards; we read no more for now
    ASSERT_FALSE(output.empty());

    auto station =
        PatientArchive::Open(folder.path(), ArchiveAccess::Write, std::chrono::seconds(2));
    ASSERT_TRUE(station.ok()) << DescribeArchiveFailure(station.failure());
    EXPECT_EQ(*AppendPatientRecord(*station, Card("Nuovo Paziente")), kCards + 1);
    ASSERT_TRUE(ClosePatientArchive(*station).ok());

    output += dump.ReadToEnd();
    EXPECT_EQ(dump.Wait(), 0);
    EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), kCards)
        << "the cards there were when it began";
    EXPECT_NE(output.find("\"Paziente\":\"Paziente 1000\""), std::string::npos);
}

// Each batch goes in under one lock: two batches appended at once each land in one piece.
TEST(ArchiveToolBesideStations, BatchesAppendedAtOnceEachStayInOnePiece) {
    constexpr int kBatch = 1000;  // several writes each
    const auto batch = [](const std::string& name) {
        std::string lines;
        for (int i = 1; i <= kBatch; ++i) {
            lines += "{\"Paziente\":\"" + name + " " + std::to_string(i) +
                     "\",\"Recapito\":\"333\",\"CodFisc\":\"X\",\"Ricontatta\":\"No\"}\n";
        }
        return lines;
    };
    test::TempFolder folder;
    const std::string file = PatientArchivePath(folder.path()).string();
    test::ToolRun first;
    std::thread other([&] { first = test::RunArchiveTool({"append", file}, batch("Primo")); });
    const test::ToolRun second = test::RunArchiveTool({"append", file}, batch("Secondo"));
    other.join();
    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_EQ(second.status, 0) << second.err;

    std::vector<std::string> names;
    ASSERT_TRUE(ScanPatientArchive(folder.path(), [&](std::int32_t, const TSchedaPaziente& card) {
        names.push_back(card.Text(PatientField::Paziente));
        return true;
    }));
    ASSERT_EQ(names.size(), 2u * kBatch);
    const std::string firstName = names.front().substr(0, names.front().find(' '));
    const std::string secondName = firstName == "Primo" ? "Secondo" : "Primo";
    for (int i = 0; i < kBatch; ++i) {
        EXPECT_EQ(names[i], firstName + " " + std::to_string(i + 1));
        EXPECT_EQ(names[kBatch + i], secondName + " " + std::to_string(i + 1));
    }
}

}  // namespace
}  // namespace brevano
