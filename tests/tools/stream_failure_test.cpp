// The tool never reports success when its output could not be written or its input could not
// be read: a message on the error stream and a non-zero exit, whatever the command.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archive_tool_run.h"
#include "core/patient_archive.h"
#include "support/temp_folder.h"
#include "support/write_failures.h"

namespace brevano {
namespace {

using test::ReadBytes;
using test::RunArchiveTool;
using test::RunSetting;
using test::StreamFile;
using test::TempFolder;
using test::ToolRun;

constexpr int kExitStreamFailure = 5;
const std::string kCannotWrite = "cannot write the standard output";

const std::string kGood =
    "{\"Paziente\":\"Rossi Mario\",\"Recapito\":\"333 1234567\",\"CodFisc\":\"RSSMRA80A01H501U\","
    "\"Ricontatta\":\"No\"}\n";

// An archive with cards enough that a dump outgrows any output buffer.
std::filesystem::path ArchiveOfCards(const TempFolder& folder, int cards) {
    auto archive = OpenPatientArchive(folder.path(), ArchiveAccess::Write);
    EXPECT_TRUE(archive.ok());
    for (int i = 1; i <= cards; ++i) {
        TSchedaPaziente card;
        card.SetText(PatientField::Paziente, "Paziente " + std::to_string(i));
        card.SetText(PatientField::Note, std::string(200, 'n'));
        card.SetFlag(PatientField::Ricontatta, false);
        EXPECT_TRUE(AppendPatientRecord(*archive, card).ok());
    }
    EXPECT_TRUE(ClosePatientArchive(*archive).ok());
    return PatientArchivePath(folder.path());
}

struct Command {
    std::string what;
    std::vector<std::string> arguments;  // {FILE}: the archive
    std::string input;
};

std::vector<std::string> WithFile(std::vector<std::string> arguments, const std::filesystem::path& file) {
    for (std::string& argument : arguments) {
        if (argument == "{FILE}") argument = file.string();
    }
    return arguments;
}

const Command kCommands[] = {
    {"info", {"info", "{FILE}"}, ""},
    {"dump", {"dump", "{FILE}"}, ""},
    {"append", {"append", "{FILE}"}, kGood},
    {"help", {"--help"}, ""},
};

// Every command, its output a file opened for reading only: every write fails.
TEST(ArchiveToolStreams, EveryCommandFailsWhenItsOutputCannotBeWritten) {
    for (const Command& command : kCommands) {
        SCOPED_TRACE(command.what);
        TempFolder folder;
        const std::filesystem::path file = ArchiveOfCards(folder, 3);
        test::WriteBytes(folder / "out.txt", "");
        const ToolRun run = RunArchiveTool(WithFile(command.arguments, file), command.input,
                                           RunSetting{.output = StreamFile{folder / "out.txt", true}});
        EXPECT_EQ(run.status, kExitStreamFailure);
        EXPECT_NE(run.err.find(kCannotWrite), std::string::npos) << run.err;
    }
}

#ifndef _WIN32
TEST(ArchiveToolStreams, EveryCommandFailsOnAFullDevice) {
    for (const Command& command : kCommands) {
        SCOPED_TRACE(command.what);
        TempFolder folder;
        const std::filesystem::path file = ArchiveOfCards(folder, 3);
        const ToolRun run = RunArchiveTool(WithFile(command.arguments, file), command.input,
                                           RunSetting{.output = StreamFile{"/dev/full"}});
        EXPECT_EQ(run.status, kExitStreamFailure);
        EXPECT_NE(run.err.find(kCannotWrite), std::string::npos) << run.err;
    }
}

// A dump that fills the disk part of the way stops there and says so.
TEST(ArchiveToolStreams, DumpOnADiskThatFillsUpFails) {
    TempFolder folder;
    const std::filesystem::path file = ArchiveOfCards(folder, 2000);
    constexpr std::uint64_t kRoom = 64 * 1024;
    ToolRun run;
    {
        const test::WriteRefusal full(folder / "dump.jsonl", kRoom);
        run = RunArchiveTool({"dump", file.string()}, "", RunSetting{.output = StreamFile{folder / "dump.jsonl"}});
    }
    EXPECT_EQ(run.status, kExitStreamFailure);
    EXPECT_NE(run.err.find(kCannotWrite), std::string::npos) << run.err;
    EXPECT_LE(std::filesystem::file_size(folder / "dump.jsonl"), kRoom);
}
#endif

// The records of an append are in the archive even when its report cannot be written: the
// error stream says what was appended, so nobody appends them a second time.
TEST(ArchiveToolStreams, AppendWhoseReportIsLostSaysWhatItAppended) {
    TempFolder folder;
    const std::filesystem::path file = ArchiveOfCards(folder, 2);
    test::WriteBytes(folder / "out.txt", "");
    const ToolRun run = RunArchiveTool({"append", file.string()}, kGood + kGood,
                                       RunSetting{.output = StreamFile{folder / "out.txt", true}});
    EXPECT_EQ(run.status, kExitStreamFailure);
    EXPECT_NE(run.err.find("appended 2 records: 3 to 4"), std::string::npos) << run.err;
    EXPECT_EQ(std::filesystem::file_size(file), 4 * TSchedaPaziente::kSize);
}

// A folder as input, or an input opened for writing only: no read succeeds, nothing is appended.
TEST(ArchiveToolStreams, AppendFailsWhenItsInputCannotBeRead) {
    TempFolder folder;
    const std::filesystem::path file = ArchiveOfCards(folder, 1);
    const std::string before = ReadBytes(file);
    test::WriteBytes(folder / "in.jsonl", kGood);
    const StreamFile unreadable[] = {{folder.path()}, {folder / "in.jsonl", true}};
    for (const StreamFile& input : unreadable) {
        SCOPED_TRACE(input.path.string());
        const ToolRun run = RunArchiveTool({"append", file.string()}, "", RunSetting{.input = input});
        EXPECT_EQ(run.status, kExitStreamFailure);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find("cannot read the standard input; nothing was written"), std::string::npos) << run.err;
        EXPECT_EQ(ReadBytes(file), before);
    }
}

}  // namespace
}  // namespace brevano
