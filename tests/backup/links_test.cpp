// Data items reached through symbolic links are copied as the data they lead to while that
// lies in the program folder; a link leading outside it or nowhere, or anything a copy cannot
// hold, fails the backup naming it. A restore never writes through a link leading outside.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>

#include "backup/backup.h"
#include "backup_fixture.h"
#include "core/utf8_path.h"
#include "support/temp_folder.h"

namespace brevano {
namespace {

using test::TempFolder;
namespace fs = std::filesystem;

// Moves item to elsewhere and leaves in its place a link to it, as written (relative or not).
void ReplaceByLink(const fs::path& item, const fs::path& elsewhere, const fs::path& written) {
    // rename does not make missing folders, so the target's parent has to be there first.
    fs::create_directories(elsewhere.parent_path());
    fs::rename(item, elsewhere);
    // The system resolves a relative target from the folder the link lies in, not from the working
    // directory, so written has to be relative to item's real parent.
    fs::create_symlink(written, item);
}

void ReplaceByLink(const fs::path& item, const fs::path& elsewhere) { ReplaceByLink(item, elsewhere, elsewhere); }

TEST(LinkedData, LinksInsideTheProgramFolderAreCopiedAsTheDataTheyLeadTo) {
    TempFolder program, copies, fresh;
    test::FillProgramFolder(program.path());
    // Taken while every item is still in its place: this is what the restore has to give back.
    const test::Tree data = test::DataTreeOf(program.path());

    // Every kind of data item behind a link, relative and absolute, and links inside the linked folders.
    ReplaceByLink(program / "Pazienti.pro", program / "Archivio" / "Pazienti.pro", "Archivio/Pazienti.pro");
    ReplaceByLink(program / "Certificati.pro", program / "Archivio" / "Certificati.pro");
    ReplaceByLink(program / "Talmiro.ini", program / "Archivio" / "Talmiro.ini", "Archivio/Talmiro.ini");
    ReplaceByLink(program / "unins000.dll", program / "Archivio" / "unins000.dll");
    ReplaceByLink(program / "Documenti_Allegati", program / "Archivio" / "Allegati", "Archivio/Allegati");
    // Documenti_Allegati is itself a link by now, so this link really lies in Archivio/Allegati,
    // and ../../Scansioni leads to the program folder's Scansioni. Counted from the name
    // Documenti_Allegati/ecg.pdf instead, two steps up would leave the program folder, and the
    // link would seem to lead outside.
    ReplaceByLink(program / "Archivio" / "Allegati" / "ecg.pdf", program / "Scansioni" / "ecg.pdf",
                  "../../Scansioni/ecg.pdf");
    ReplaceByLink(program / "Paziente_1", program / "Archivio" / "Paziente_1");
    // Again two steps up from the real place, Archivio/Paziente_1, reach the program folder, while
    // two up from Paziente_1 would not stay in it.
    ReplaceByLink(program / "Archivio" / "Paziente_1" / "Esami 2026", program / "Esami", "../../Esami");

    const auto made = CreateBackup(program.path(), copies / "copy.zip", test::kMorning, test::kStation);
    ASSERT_TRUE(made) << DescribeBackupFailure(made.failure());
    // An archive behind a link counts as present, so neither is noted as absent.
    EXPECT_EQ(made->manifest.absentArchives, std::vector<std::string>{});
    const auto restored = RestoreBackup(copies / "copy.zip", fresh.path(), test::kMorning);
    ASSERT_TRUE(restored) << DescribeBackupFailure(restored.failure());
    // data was taken before Archivio, Scansioni and Esami existed, so they must not come back as
    // items of their own.
    EXPECT_TRUE(test::TreeOf(fresh.path()) == data);
    EXPECT_FALSE(fs::is_symlink(fresh / "Pazienti.pro"));
}

TEST(LinkedData, ALinkLeadingOutsideOrNowhereOrAnythingNoCopyHoldsFailsTheBackupNamingIt) {
    // Shared by all cases, so what one case moves here is still there for the next, and each moved
    // item needs a name of its own.
    TempFolder elsewhere;
    // The target exists, so the attachment case is refused for where it leads and not as a broken
    // link.
    test::WriteBytes(elsewhere / "esterno.pdf", "a scan kept elsewhere");
    const struct {
        const char* what;
        std::function<void(const fs::path&)> make;
        BackupProblem problem;
        // Relative to the program folder; the loop joins the two into the subject it expects.
        const char* named;
    } kCases[] = {
        {"the patient archive on another disk, as on some network setups",
         [&](const fs::path& p) { ReplaceByLink(p / "Pazienti.pro", elsewhere / "Pazienti.pro"); },
         BackupProblem::LinkOutside, "Pazienti.pro"},
        {"the attachments folder on another disk",
         [&](const fs::path& p) { ReplaceByLink(p / "Documenti_Allegati", elsewhere / "Allegati"); },
         BackupProblem::LinkOutside, "Documenti_Allegati"},
        {"an attachment leading outside",
         [&](const fs::path& p) {
             fs::create_symlink(elsewhere / "esterno.pdf", p / "Documenti_Allegati" / "esterno.pdf");
         },
         BackupProblem::LinkOutside, "Documenti_Allegati/esterno.pdf"},
        {"a folder in a patient folder leading outside",
         [&](const fs::path& p) { fs::create_directory_symlink(elsewhere.path(), p / "Paziente_1" / "Fuori"); },
         BackupProblem::LinkOutside, "Paziente_1/Fuori"},
        {"the settings file leading nowhere",
         [](const fs::path& p) {
             ReplaceByLink(p / "Talmiro.ini", p / "Archivio" / "Talmiro.ini");
             fs::remove(p / "Archivio" / "Talmiro.ini");
         },
         BackupProblem::LinkBroken, "Talmiro.ini"},
        {"an attachment leading nowhere",
         [](const fs::path& p) { fs::create_symlink("rimosso.pdf", p / "Paziente_2" / "referto.pdf"); },
         BackupProblem::LinkBroken, "Paziente_2/referto.pdf"},
        {"a folder leading back to the program folder",
         [](const fs::path& p) { fs::create_directory_symlink("..", p / "Paziente_2" / "Tutto"); },
         BackupProblem::LinkBroken, "Paziente_2/Tutto"},
        {"a folder leading back to a folder holding it",
         [](const fs::path& p) { fs::create_directory_symlink("..", p / "Paziente_1" / "Esami 2026" / "Su"); },
         BackupProblem::LinkBroken, "Paziente_1/Esami 2026/Su"},
        {"a named pipe among the attachments",
         [](const fs::path& p) { ASSERT_EQ(mkfifo((p / "Documenti_Allegati" / "coda").c_str(), 0600), 0); },
         BackupProblem::NotCopyable, "Documenti_Allegati/coda"},
        {"the patient archive as a folder",
         [](const fs::path& p) {
             fs::remove(p / "Pazienti.pro");
             fs::create_directory(p / "Pazienti.pro");
         },
         BackupProblem::NotCopyable, "Pazienti.pro"},
        {"a name a restore on Windows could not give back",
         [](const fs::path& p) { test::WriteBytes(p / "Paziente_2" / "a\\b.txt", "x"); },
         BackupProblem::NotCopyable, "Paziente_2/a\\b.txt"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        // New folders for each case, so that the one change made is the only reason for a refusal.
        TempFolder program, copies;
        test::FillProgramFolder(program.path());
        // An ASSERT inside make, as for the named pipe, returns from make alone and the case goes
        // on.
        c.make(program.path());
        const auto made = CreateBackup(program.path(), copies / "copy.zip", test::kMorning, test::kStation);
        ASSERT_FALSE(made);
        EXPECT_EQ(made.failure().problem, c.problem);
        // The failure names the item by its place in the program folder and, for a link, not the
        // target: Paziente_1/Fuori, not the folder elsewhere.
        EXPECT_EQ(made.failure().subject, PathToUtf8(program / c.named));
        // A failed backup leaves no copy.zip and no temporary file either.
        EXPECT_TRUE(test::TreeOf(copies.path()).empty());
    }
}

TEST(LinkedData, ARestoreNeverReplacesALinkLeadingOutsideTheProgramFolder) {
    TempFolder program, elsewhere, copies;
    test::FillProgramFolder(program.path(), 1);
    ASSERT_TRUE(CreateBackup(program.path(), copies / "copy.zip", test::kMorning, test::kStation));
    // The folder now holds other data than the copy, so anything the restore wrote would show in
    // the comparisons below.
    test::FillProgramFolder(program.path(), 2);
    ReplaceByLink(program / "Pazienti.pro", elsewhere / "Pazienti.pro");
    const test::Tree before = test::TreeOf(program.path());
    const std::string shared = test::ReadBytes(elsewhere / "Pazienti.pro");

    const auto restored = RestoreBackup(copies / "copy.zip", program.path(), test::kMorning);
    ASSERT_FALSE(restored);
    EXPECT_EQ(restored.failure().problem, BackupProblem::LinkOutside);
    EXPECT_EQ(restored.failure().subject, PathToUtf8(program / "Pazienti.pro"));
    // One refused item stops the whole restore: the items that are no links keep their data too.
    EXPECT_TRUE(test::TreeOf(program.path()) == before);
    EXPECT_TRUE(fs::is_symlink(program / "Pazienti.pro"));
    EXPECT_EQ(test::ReadBytes(elsewhere / "Pazienti.pro"), shared);
}

TEST(LinkedData, ARestoreKeepsALinkInsideTheFolderAsALinkAndLeavesWhatItLeadsTo) {
    TempFolder earlier, program, copies;
    test::FillProgramFolder(earlier.path(), 1);
    ASSERT_TRUE(CreateBackup(earlier.path(), copies / "copy.zip", test::kMorning, test::kStation));
    test::FillProgramFolder(program.path(), 2);
    ReplaceByLink(program / "Pazienti.pro", program / "Archivio" / "Pazienti.pro");
    const std::string replaced = test::ReadBytes(program / "Archivio" / "Pazienti.pro");

    const auto restored = RestoreBackup(copies / "copy.zip", program.path(), test::kMorning);
    ASSERT_TRUE(restored) << DescribeBackupFailure(restored.failure());
    EXPECT_FALSE(fs::is_symlink(program / "Pazienti.pro"));
    EXPECT_EQ(test::ReadBytes(program / "Pazienti.pro"), test::ReadBytes(earlier / "Pazienti.pro"));
    // The link was moved aside as a link. Its target is absolute, so it still leads to
    // Archivio/Pazienti.pro from the kept folder, where a relative one would be counted from its
    // new place.
    EXPECT_TRUE(fs::is_symlink(restored->keptFolder / "Pazienti.pro"));
    // The old data was neither moved nor overwritten: the copy's bytes went into a new file under
    // the link's name.
    EXPECT_EQ(test::ReadBytes(program / "Archivio" / "Pazienti.pro"), replaced);
}

}  // namespace
}  // namespace brevano
