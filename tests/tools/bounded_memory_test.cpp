// append reads and checks its input as a stream: a file of any length needs no more memory
// than a few lines. The tool runs with little address space, so a copy of the input or of its
// records in memory ends it.
#include <gtest/gtest.h>

#include <string>

#include "archive_tool_run.h"
#include "core/patient_archive.h"
#include "support/temp_folder.h"

#if defined(__SANITIZE_ADDRESS__)
// GCC defines __SANITIZE_ADDRESS__, while Clang answers through __has_feature. The question is
// asked in a nested #if, as a compiler without __has_feature could not parse it in the same
// condition.
#define BREVANO_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BREVANO_ADDRESS_SANITIZER 1
#endif
#endif

namespace brevano {
namespace {

using test::RunArchiveTool;
using test::RunSetting;
using test::StreamFile;
using test::TempFolder;
using test::ToolRun;

// Far less than the input, let alone its records (4436 bytes each).
constexpr std::uint64_t kAddressSpace = std::uint64_t{32} << 20;

// Makes lines that append accepts, numbered from 1 so that a card can be told by its place. A line
// has about 140 bytes, its record 4436.
std::string Cards(int count) {
    std::string lines;
    for (int i = 1; i <= count; ++i) {
        lines += "{\"Paziente\":\"Paziente " + std::to_string(i) +
                 "\",\"Recapito\":\"333 1234567\",\"CodFisc\":\"RSSMRA80A01H501U\",\"Ricontatta\":\"No\","
                 "\"Note\":\"Visita di controllo annuale\"}\n";
    }
    return lines;
}

// GTEST_SKIP returns from this function only, not from the test that called it. Each test
// therefore has to ask IsSkipped and return by itself.
void SkipWithoutLimits() {
#ifdef _WIN32
    GTEST_SKIP() << "no address space limit for one process under Windows";
#elif defined(BREVANO_ADDRESS_SANITIZER)
    GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit";
#endif
}

TEST(ArchiveToolBoundedMemory, ChecksThreeHundredThousandLinesToTheBadLastOne) {
    SkipWithoutLimits();
    if (testing::Test::IsSkipped()) return;
    TempFolder folder;
    // The input is about 42 MB, more than the 32 MiB limit, so it cannot be held whole. Only the
    // last line, number 300001, is bad: the tool has to read everything before it can refuse.
    test::WriteBytes(folder / "input.jsonl", Cards(300000) + "{\"Paziente\":\"Senza recapito\"}\n");
    const std::filesystem::path file = folder / "Pazienti.pro";
    const ToolRun run = RunArchiveTool({"append", file.string()}, "",
                                       RunSetting{.input = StreamFile{folder / "input.jsonl"},
                                                  .addressSpaceLimit = kAddressSpace});
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.err.find("line 300001: field \"Recapito\" is required"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("1 line refused; nothing was written"), std::string::npos) << run.err;
    // Refused input must not even leave an empty archive behind.
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(ArchiveToolBoundedMemory, AppendsMoreRecordsThanFitInItsMemory) {
    SkipWithoutLimits();
    if (testing::Test::IsSkipped()) return;
    constexpr int kCards = 20000;  // 88 MB of records
    TempFolder folder;
    // Here the input is under 3 MB and would fit; it is the 88 MB of records that would not.
    test::WriteBytes(folder / "input.jsonl", Cards(kCards));
    const std::filesystem::path file = folder / "Pazienti.pro";
    const ToolRun run = RunArchiveTool({"append", file.string()}, "",
                                       RunSetting{.input = StreamFile{folder / "input.jsonl"},
                                                  .addressSpaceLimit = kAddressSpace});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "appended 20000 records: 1 to 20000\n");
    // An exact multiple of the record size: no record is missing and there is no partial tail.
    EXPECT_EQ(std::filesystem::file_size(file), std::uintmax_t{kCards} * TSchedaPaziente::kSize);
    auto archive = PatientArchive::Open(folder.path(), ArchiveAccess::Read);
    ASSERT_TRUE(archive.ok());
    // The first, middle and last cards show that the records kept the order of the lines.
    for (const std::int32_t number : {1, kCards / 2, kCards}) {
        const ArchiveResult<TSchedaPaziente> card = archive->Read(number);
        ASSERT_TRUE(card.ok());
        EXPECT_EQ(card->Text(PatientField::Paziente), "Paziente " + std::to_string(number));
    }
}

}  // namespace
}  // namespace brevano
