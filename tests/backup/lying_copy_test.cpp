// A copy whose manifest and entries agree with each other but not with what a program folder
// can hold is refused by verify and by restore, as soon as the lie shows: an entry longer than
// it declares, an archive that is a folder or not whole records, a missing archive, more data
// than the disk holds. The copies are crafted with Python's zipfile, as a hostile user would.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "backup/backup.h"
#include "backup_fixture.h"
#include "core/utf8_path.h"
#include "support/temp_folder.h"
#include "support/write_failures.h"

namespace brevano {
namespace {

using test::TempFolder;

// Writes the copies the layouts describe (see craft_copy.py), in one run of Python.
void Craft(const std::vector<std::pair<std::filesystem::path, std::string>>& copies) {
    std::string command = "python3 '" BREVANO_CRAFT_COPY "'";
    for (const auto& [copy, layout] : copies) command += " '" + PathToUtf8(copy) + "' '" + layout + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

void Craft(const std::filesystem::path& copy, const std::string& layout) { Craft({{copy, layout}}); }

// Whole records of both archives, as a layout's entries.
const std::string kWholeArchives =
    R"({"name": "Pazienti.pro", "zeros": 8872}, {"name": "Certificati.pro", "zeros": 1975})";

class LyingCopy : public ::testing::Test {
protected:
    void SetUp() override {
        test::FillProgramFolder(program.path());
        before = test::TreeOf(program.path());
    }

    // verify and restore both refuse the copy for the same reason; the folder stays as it was.
    BackupFailure ExpectRefused(BackupProblem problem) { return ExpectRefused(copy, problem); }
    BackupFailure ExpectRefused(const std::filesystem::path& copy, BackupProblem problem) {
        const auto verified = VerifyBackup(copy);
        EXPECT_FALSE(verified);
        if (verified) return {};
        EXPECT_EQ(verified.failure().problem, problem) << DescribeBackupFailure(verified.failure());
        const auto restored = RestoreBackup(copy, program.path(), test::kMorning);
        EXPECT_FALSE(restored);
        if (restored) return {};
        EXPECT_EQ(restored.failure().problem, problem) << DescribeBackupFailure(restored.failure());
        EXPECT_TRUE(test::TreeOf(program.path()) == before);
        return restored.failure();
    }

    TempFolder program, copies;
    const std::filesystem::path copy = copies / "copy.zip";
    test::Tree before;
};

TEST_F(LyingCopy, AnEntryHoldingMoreThanItDeclaresIsRefusedBeforeMoreIsWritten) {
    // 64 MiB of zeros, some 64 kilobytes compressed, declared as 10 bytes.
    Craft(copy, R"({"entries": [)" + kWholeArchives + R"(, {"name": "Documenti_Allegati/"},)" +
                    R"( {"name": "Documenti_Allegati/perizia.pdf", "zeros": 67108864, "declare": 10}]})");
    const auto verified = VerifyBackup(copy);
    ASSERT_FALSE(verified);
    EXPECT_EQ(verified.failure().problem, BackupProblem::Damaged);
    EXPECT_NE(verified.failure().detail.find("more than the 10 bytes it declares"), std::string::npos)
        << verified.failure().detail;

    // A restore that wrote what the entry really holds would hit this limit and fail to write.
    BackupResult<RestoreSummary> restored = BackupFailure{};
    {
        const test::WriteRefusal limit(program / "Documenti_Allegati" / "perizia.pdf", 1 << 20);
        restored = RestoreBackup(copy, program.path(), test::kMorning);
    }
    ASSERT_FALSE(restored);
    EXPECT_EQ(restored.failure().problem, BackupProblem::Damaged) << DescribeBackupFailure(restored.failure());
    EXPECT_TRUE(test::TreeOf(program.path()) == before);
}

TEST_F(LyingCopy, ARestoreNeedingMoreThanTheFreeSpaceWritesNothingAndNamesTheFolder) {
    // A pebibyte, declared by the manifest alone.
    Craft(copy, R"({"entries": [)" + kWholeArchives + R"(, {"name": "Documenti_Allegati/"},)" +
                    R"( {"name": "Documenti_Allegati/tac.dcm", "zeros": 10, "declare": 1125899906842624}]})");
    const auto restored = RestoreBackup(copy, program.path(), test::kMorning);
    ASSERT_FALSE(restored);
    EXPECT_EQ(restored.failure().problem, BackupProblem::NoSpace) << DescribeBackupFailure(restored.failure());
    EXPECT_EQ(restored.failure().subject, PathToUtf8(program.path()));
    EXPECT_TRUE(test::TreeOf(program.path()) == before);
}

TEST_F(LyingCopy, AnArchiveThatIsAFolderOrNotWholeRecordsIsRefused) {
    const struct {
        const char* what;
        std::string entries;
        const char* detail;
    } kCases[] = {
        {"the patient archive as a folder",
         R"({"name": "Pazienti.pro/"}, {"name": "Certificati.pro", "zeros": 1975})", "\"Pazienti.pro/\""},
        {"a file inside the patient archive",
         R"({"name": "Pazienti.pro/"}, {"name": "Pazienti.pro/x", "zeros": 4436},)"
         R"( {"name": "Certificati.pro", "zeros": 1975})",
         "\"Pazienti.pro/"},
        {"the attachments folder as a file", kWholeArchives + R"(, {"name": "Documenti_Allegati", "zeros": 5})",
         "\"Documenti_Allegati\""},
        {"1 000 random bytes as the patient archive",
         R"({"name": "Pazienti.pro", "random": 1000}, {"name": "Certificati.pro", "zeros": 1975})",
         "0 whole records of 4436 bytes and a partial tail of 1000 bytes"},
        {"certificates with a partial tail",
         R"({"name": "Pazienti.pro", "zeros": 4436}, {"name": "Certificati.pro", "zeros": 4000})",
         "2 whole records of 1975 bytes and a partial tail of 50 bytes"},
    };
    // Each as this program and as an earlier one would have written it.
    std::vector<std::pair<std::filesystem::path, std::string>> crafted;
    for (const auto& c : kCases) {
        for (const char* old : {"false", "true"}) {
            crafted.emplace_back(copies / (std::to_string(crafted.size()) + ".zip"),
                                 R"({"old": )" + std::string(old) + R"(, "entries": [)" + c.entries + "]}");
        }
    }
    Craft(crafted);
    for (std::size_t i = 0; i < crafted.size(); ++i) {
        SCOPED_TRACE(kCases[i / 2].what);
        const BackupFailure failure = ExpectRefused(crafted[i].first, BackupProblem::Damaged);
        EXPECT_NE(failure.detail.find(kCases[i / 2].detail), std::string::npos) << failure.detail;
    }
}

TEST_F(LyingCopy, ACopyWithoutAnArchiveIsRefusedUnlessItSaysTheFolderHadNone) {
    const struct {
        const char* what;
        std::string layout;
        const char* missing;  // nothing: accepted
    } kCases[] = {
        {"no patient archive", R"({"entries": [{"name": "Certificati.pro", "zeros": 1975}]})", "Pazienti.pro"},
        {"no certificate archive, made before absent archives were noted",
         R"({"old": true, "entries": [{"name": "Pazienti.pro", "zeros": 4436}]})", "Certificati.pro"},
        {"no certificate archive, as the folder had none",
         R"({"absent": ["Certificati.pro"], "entries": [{"name": "Pazienti.pro", "zeros": 4436}]})", nullptr},
        {"an older copy holding both archives", R"({"old": true, "entries": [)" + kWholeArchives + "]}", nullptr},
    };
    std::vector<std::pair<std::filesystem::path, std::string>> crafted;
    for (const auto& c : kCases) crafted.emplace_back(copies / (std::to_string(crafted.size()) + ".zip"), c.layout);
    Craft(crafted);
    for (std::size_t i = 0; i < crafted.size(); ++i) {
        const auto& c = kCases[i];
        const std::filesystem::path& copy = crafted[i].first;
        SCOPED_TRACE(c.what);
        if (!c.missing) {
            const auto verified = VerifyBackup(copy);
            ASSERT_TRUE(verified) << DescribeBackupFailure(verified.failure());
            TempFolder fresh;
            const auto restored = RestoreBackup(copy, fresh.path(), test::kMorning);
            ASSERT_TRUE(restored) << DescribeBackupFailure(restored.failure());
            continue;
        }
        const BackupFailure failure = ExpectRefused(copy, BackupProblem::ArchiveMissing);
        EXPECT_EQ(failure.subject, PathToUtf8(copy));
        EXPECT_EQ(failure.detail, c.missing);
    }
}

TEST_F(LyingCopy, AManifestCallingAnArchiveAbsentThatTheCopyHoldsIsRefused) {
    Craft(copy, R"({"absent": ["Pazienti.pro"], "entries": [)" + kWholeArchives + "]}");
    const BackupFailure failure = ExpectRefused(BackupProblem::Damaged);
    EXPECT_NE(failure.detail.find("as absent"), std::string::npos) << failure.detail;
}

}  // namespace
}  // namespace brevano
