// backup, verify and restore from the command line: what scheduled copies and support staff
// rely on, down to the exit status of every failure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archive_tool_run.h"
#include "backup/backup_rotation.h"
#include "backup/backup_settings.h"
#include "backup/restore_journal.h"
#include "backup_fixture.h"
#include "core/utf8_path.h"
#include "support/temp_folder.h"

namespace brevano {
namespace {

using test::RunArchiveTool;
using test::TempFolder;
using test::ToolRun;

std::string Utf8(const std::filesystem::path& path) { return PathToUtf8(path); }

// Takes one copy through all three commands, and compares the restored folder with the source file
// by file instead of trusting the exit status.
TEST(ArchiveToolBackup, BackupVerifyAndRestoreCarryTheDataAcross) {
    TempFolder program, copies, fresh;
    test::FillProgramFolder(program.path());

    const ToolRun backup = RunArchiveTool({"backup", Utf8(program.path()), Utf8(copies / "copia.zip")});
    ASSERT_EQ(backup.status, 0) << backup.err;
    // The line end belongs to the search: without it "files: 80" would match too.
    EXPECT_NE(backup.out.find("files: 8\n"), std::string::npos) << backup.out;
    EXPECT_NE(backup.out.find("verified\n"), std::string::npos) << backup.out;
    // The launcher's reminder learns of copies made by scheduled runs too.
    EXPECT_TRUE(ReadBackupSettings(program.path()).lastVerified);

    // verify has only the zip to go by, so the same count of 8 must come from the copy itself.
    const ToolRun verify = RunArchiveTool({"verify", Utf8(copies / "copia.zip")});
    EXPECT_EQ(verify.status, 0) << verify.err;
    EXPECT_NE(verify.out.find("files: 8\n"), std::string::npos) << verify.out;

    const ToolRun restore = RunArchiveTool({"restore", Utf8(copies / "copia.zip"), Utf8(fresh.path())});
    ASSERT_EQ(restore.status, 0) << restore.err;
    // The copy was made before the date went into Talmiro.ini.
    test::Tree expected = test::DataTreeOf(program.path());
    // Talmiro.ini differs by design: the backup notes its date there after the copy is made, so
    // the restored one is older. It is taken out of both trees, and all the rest must be equal.
    // The restored side is the whole folder, so a stray file left by the restore would fail the
    // comparison.
    expected.erase("Talmiro.ini");
    test::Tree restored = test::TreeOf(fresh.path());
    restored.erase("Talmiro.ini");
    EXPECT_TRUE(restored == expected);
}

TEST(ArchiveToolBackup, AFolderAsTargetGetsADatedCopyAndKeepsTheChosenNumber) {
    TempFolder program, copies;
    test::FillProgramFolder(program.path());
    // The number of copies to keep is read from the program folder's own settings, here 2.
    test::WriteBytes(program / "Talmiro.ini", "[Copia di sicurezza]\r\nCopie da conservare=2\r\n");
    // These two are made under explicit file names that have the shape of dated copies, so that
    // the rotation below counts them as older ones.
    for (const char* older : {"Brevano_2026-01-01_08-00.zip", "Brevano_2026-01-02_08-00.zip"}) {
        ASSERT_EQ(RunArchiveTool({"backup", Utf8(program.path()), Utf8(copies / older)}).status, 0);
    }
    // With a folder as target the tool picks the name itself. That makes three copies with 2 to
    // keep, so the one of 2026-01-01 has to go.
    const ToolRun backup = RunArchiveTool({"backup", Utf8(program.path()), Utf8(copies.path())});
    ASSERT_EQ(backup.status, 0) << backup.err;
    EXPECT_NE(backup.out.find("removed older copy: "), std::string::npos) << backup.out;
    const std::vector<BackupCopy> kept = ListBackupCopies(copies.path());
    ASSERT_EQ(kept.size(), 2u);
    // The list is newest first: kept[0] is the copy just made and kept[1] the younger of the two
    // older ones.
    EXPECT_EQ(kept[1].file.filename(), "Brevano_2026-01-02_08-00.zip");
    // The new copy was read back as it was made: the window need not read it again.
    const std::string remembered = test::ReadBytes(copies / "brevano-verifiche.json");
    // The copy is looked up by its bare file name, not its full path.
    EXPECT_NE(remembered.find(Utf8(kept[0].file.filename())), std::string::npos) << remembered;
}

TEST(ArchiveToolBackup, EveryFailureSaysWhyAndExitsNonZero) {
    TempFolder program, copies;
    test::FillProgramFolder(program.path());
    // It begins with the letters a zip file begins with but holds no archive, so a look at the
    // first two bytes is not enough to refuse it.
    test::WriteBytes(copies / "rotto.zip", "PK not really");
    // Each row gives a command line, its exit status and a part of the message on standard error.
    // Status 1 stands for wrong arguments, 2 for a missing folder or a damaged copy, and 3 for a
    // file that cannot be read.
    const struct {
        std::vector<std::string> arguments;
        int status;
        std::string said;
    } kFailures[] = {
        {{"backup", Utf8(program / "nessuna"), Utf8(copies / "c.zip")}, 2, "the folder does not exist"},
        {{"backup", Utf8(program.path()), Utf8(copies / "USB" / "c.zip")}, 2, "USB: the folder does not exist"},
        {{"verify", Utf8(copies / "rotto.zip")}, 2, "rotto.zip: is damaged or not a Brevano backup"},
        {{"verify", Utf8(copies / "manca.zip")}, 3, "manca.zip: cannot be read"},
        {{"restore", Utf8(copies / "rotto.zip"), Utf8(program.path())}, 2, "is damaged"},
        {{"verify"}, 1, "verify takes FILE.zip"},
        {{"restore", Utf8(copies / "rotto.zip")}, 1, "restore takes FILE.zip PROGRAM_FOLDER"},
    };
    // Taken before the first command and compared after the last: neither a refused backup nor the
    // restore from a damaged copy may change, add or remove anything in the program folder.
    const test::Tree before = test::TreeOf(program.path());
    for (const auto& failure : kFailures) {
        const ToolRun run = RunArchiveTool(failure.arguments);
        EXPECT_EQ(run.status, failure.status) << failure.said << "\n" << run.err;
        EXPECT_NE(run.err.find(failure.said), std::string::npos) << run.err;
    }
    EXPECT_TRUE(test::TreeOf(program.path()) == before);
}

TEST(ArchiveToolBackup, AnArchiveLinkedFromOutsideTheFolderFailsTheBackupNamingIt) {
    TempFolder program, server, copies;
    test::FillProgramFolder(program.path());
    // The real archive moves to another folder and a link takes its place under the same name, so
    // the program folder still seems to have its Pazienti.pro.
    std::filesystem::rename(program / "Pazienti.pro", server / "Pazienti.pro");
    std::filesystem::create_symlink(server / "Pazienti.pro", program / "Pazienti.pro");

    const ToolRun backup = RunArchiveTool({"backup", Utf8(program.path()), Utf8(copies / "copia.zip")});
    EXPECT_EQ(backup.status, 3) << backup.out;
    // The message must name both the link and the file it leads to, so that support staff can find
    // each of them.
    const std::string said = Utf8(program / "Pazienti.pro") + ": is a link that leads outside the program folder (to " +
                             Utf8(server / "Pazienti.pro") + ")";
    EXPECT_NE(backup.err.find(said), std::string::npos) << backup.err;
    EXPECT_EQ(backup.out.find("verified"), std::string::npos) << backup.out;
    // The failed backup must leave nothing under the name of the copy, where it could pass for a
    // good one.
    EXPECT_FALSE(std::filesystem::exists(copies / "copia.zip"));
}

TEST(ArchiveToolBackup, HelpNamesTheBackupCommands) {
    const ToolRun help = RunArchiveTool({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* command : {"backup PROGRAM_FOLDER TARGET", "verify FILE.zip", "restore FILE.zip PROGRAM_FOLDER"}) {
        EXPECT_NE(help.out.find(command), std::string::npos) << command;
    }
}

// Every command first completes a restore a crash interrupted in its folder, and says so once.
TEST(BackupCommands, ACommandCompletesAnInterruptedRestoreAndSaysSoOnce) {
    test::TempFolder program;
    // The folder is set up as a crash would leave it: the new file waits in plan.staging, the old
    // one is still in place, and plan.kept, where replaced files go, does not exist yet.
    const RestorePlan plan{"Ripristino_2026-12-15_09-30-05.tmp-7-0-0", "Ripristino_2026-12-15_09-30-05",
                           {"Pazienti.pro"}, {"Pazienti.pro"}};
    std::filesystem::create_directories(program.path() / plan.staging);
    // Three records of 4436 bytes, 13308 bytes in all, so that info can count them; the old file
    // has only 3 bytes.
    test::WriteBytes(program.path() / plan.staging / "Pazienti.pro", std::string(3 * 4436, ' '));
    test::WriteBytes(program / "Pazienti.pro", "old");
    // The journal is what tells the next command that a restore is unfinished and which files it
    // concerns.
    test::WriteBytes(RestoreJournalPath(program.path()), SerializeRestorePlan(plan));

    const std::string archive = PathToUtf8(program / "Pazienti.pro");
    const test::ToolRun first = RunArchiveTool({"info", archive});
    EXPECT_EQ(first.status, 0) << first.err;
    // Compared whole, so any further line on standard error fails the test. The exit status stays
    // 0, because completing the restore is no failure of info.
    EXPECT_EQ(first.err, "brevano-archive: " + PathToUtf8(program.path()) +
                             ": an interrupted restore was completed (Ripristino_in_corso.txt)\n");
    // Three records prove that the restore was completed before info opened the archive; the old
    // file could not give this count.
    EXPECT_NE(first.out.find("records: 3"), std::string::npos) << first.out;
    // The replaced archive is not lost: it is moved to the kept folder with its content as it was.
    EXPECT_EQ(test::ReadBytes(program.path() / plan.kept / "Pazienti.pro"), "old");
    const test::ToolRun second = RunArchiveTool({"info", archive});
    // Nothing is left to complete, so the second run has no message.
    EXPECT_EQ(second.err, "");
}

}  // namespace
}  // namespace brevano
