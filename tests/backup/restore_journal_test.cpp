// The journal of a restore and what restores and copies leave behind.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "backup/backup.h"
#include "backup/restore_journal.h"
#include "backup/restore_staging.h"
#include "backup_fixture.h"
#include "core/practice_settings.h"
#include "core/utf8_path.h"
#include "support/file_age.h"
#include "support/temp_folder.h"

namespace brevano {
namespace {

namespace fs = std::filesystem;

// In order: the staging folder, the folder that keeps the replaced data, the items to move aside
// and the items to move in. Pazienti.pro and Documenti_Allegati are in both lists and so are
// exchanged; Paziente_7 only goes aside and Paziente_1 only comes in.
const RestorePlan kPlan{"Ripristino_2026-12-15_09-30-05.tmp-7-0-0",
                        "Ripristino_2026-12-15_09-30-05",
                        {"Pazienti.pro", "Paziente_7", "Documenti_Allegati"},
                        {"Pazienti.pro", PathFromUtf8("Paziente_1"), "Documenti_Allegati"}};

// Two hours is old enough for the clean-ups tested here to take an unclaimed leftover as
// abandoned, while what a test has just written is not.
void MakeOld(const fs::path& path) { test::MakeWrittenHoursAgo(path, 2); }

TEST(RestoreJournal, APlanReadsBackAndOnlyAWholePlanReads) {
    const std::string text = SerializeRestorePlan(kPlan);
    EXPECT_EQ(ParseRestorePlan(text), kPlan);
    // Five characters are the closing line, fine, with its line break, so the end mark is what
    // goes missing.
    EXPECT_FALSE(ParseRestorePlan(text.substr(0, text.size() - 5))) << "cut short";
    // Names are joined to the program folder and then moved, so one that climbs out of it, or the
    // path into a subfolder on the next line, makes the plan unreadable.
    EXPECT_FALSE(ParseRestorePlan("Brevano ripristino 1\nstaging\ta\nkept\tb\nreplaced\t../x\nfine\n"));
    EXPECT_FALSE(ParseRestorePlan("Brevano ripristino 1\nstaging\ta\nkept\tb\nreplaced\tsub/x\nfine\n"));
    EXPECT_FALSE(ParseRestorePlan("Brevano ripristino 1\nkept\tb\nfine\n")) << "no staging folder";
}

// A station created an archive after the crash and before the completion: it is kept, not lost.
TEST(RestoreJournal, CompletingKeepsWhatIsInTheWayAndSaysSoOnce) {
    test::TempFolder program;
    const fs::path staging = program.path() / kPlan.staging;
    fs::create_directories(staging / "Paziente_1");
    fs::create_directories(staging / "Documenti_Allegati");
    test::WriteBytes(staging / "Pazienti.pro", "new");
    // Killed after the old archive and Paziente_7 moved aside.
    fs::create_directories(program.path() / kPlan.kept / "Paziente_7");
    test::WriteBytes(program.path() / kPlan.kept / "Pazienti.pro", "old");
    // Third in the list of what goes aside, so still in its place when the restore was killed.
    fs::create_directories(program / "Documenti_Allegati");
    test::WriteBytes(program / "Documenti_Allegati" / "a.pdf", "old attachment");
    // The name was free once the old archive had gone aside, so the kept folder and the program
    // folder now both hold a Pazienti.pro.
    test::WriteBytes(program / "Pazienti.pro", "saved meanwhile");
    test::WriteBytes(RestoreJournalPath(program.path()), SerializeRestorePlan(kPlan));

    EXPECT_EQ(FinishInterruptedRestore(program.path()), InterruptedRestore::Completed);
    EXPECT_EQ(FinishInterruptedRestore(program.path()), InterruptedRestore::None);
    EXPECT_EQ(test::ReadBytes(program / "Pazienti.pro"), "new");
    EXPECT_TRUE(fs::is_directory(program / "Paziente_1"));
    // The staged folder is empty and replaces the old one whole; the two are not merged.
    EXPECT_FALSE(fs::exists(program / "Documenti_Allegati" / "a.pdf"));
    EXPECT_EQ(test::ReadBytes(program.path() / kPlan.kept / "Pazienti.pro"), "old");
    // Its own name is taken there by the old archive, so the late one gets a number instead of
    // overwriting it.
    EXPECT_EQ(test::ReadBytes(program.path() / kPlan.kept / "Pazienti.pro_2"), "saved meanwhile");
    EXPECT_EQ(test::ReadBytes(program.path() / kPlan.kept / "Documenti_Allegati" / "a.pdf"), "old attachment");
    EXPECT_FALSE(fs::exists(staging));
    EXPECT_FALSE(fs::exists(RestoreJournalPath(program.path())));
}

TEST(RestoreJournal, AJournalThatCannotBeReadStaysAndKeepsItsStagingFolder) {
    test::TempFolder program;
    fs::create_directories(program.path() / kPlan.staging);
    test::WriteBytes(program.path() / kPlan.staging / "Pazienti.pro", "new");
    // Old and unclaimed, this folder would be removed but for the journal, as unmarkedOld is in
    // the next test.
    MakeOld(program.path() / kPlan.staging);
    // Cut off within the staging line, so the journal cannot say which folder it means.
    test::WriteBytes(RestoreJournalPath(program.path()), "Brevano ripristino 1\nstaging\t");
    EXPECT_EQ(FinishInterruptedRestore(program.path()), InterruptedRestore::Failed);
    RemoveAbandonedStaging(program.path());
    EXPECT_TRUE(fs::exists(program.path() / kPlan.staging / "Pazienti.pro"));
    EXPECT_TRUE(fs::exists(RestoreJournalPath(program.path())));
}

TEST(RestoreStaging, OnlyStagingFoldersOfRestoresNoLongerRunningGo) {
    test::TempFolder program;
    const fs::path running = program / "Ripristino_2026-12-15_09-30-05.tmp-1-0-0";
    const fs::path stopped = program / "Ripristino_2026-12-15_09-30-06.tmp-2-0-0";
    const fs::path unmarkedNew = program / "Ripristino_2026-12-15_09-30-07.tmp-3-0-0";
    const fs::path unmarkedOld = program / "Ripristino_2026-12-15_09-30-08.tmp-4-0-0";
    const fs::path kept = program / "Ripristino_2026-12-15_09-30-09";
    std::optional<StagingClaim> claim = StagingClaim::Make(running);
    ASSERT_TRUE(claim);
    ASSERT_TRUE(StagingClaim::Make(stopped));  // its claim ends at once, as with a killed process
    for (const fs::path& folder : {unmarkedNew, unmarkedOld, kept}) fs::create_directories(folder / "Paziente_1");
    // Aged only after Paziente_1 is made inside, because a new entry renews a folder's
    // modification time.
    MakeOld(unmarkedOld);
    // As old as the one before, so its name without .tmp- is what spares it, not its age.
    MakeOld(kept);

    RemoveAbandonedStaging(program.path());
    EXPECT_TRUE(fs::exists(running));
    EXPECT_FALSE(fs::exists(stopped));
    EXPECT_TRUE(fs::exists(unmarkedNew)) << "perhaps a restore that has just begun";
    EXPECT_FALSE(fs::exists(unmarkedOld));
    EXPECT_TRUE(fs::exists(kept)) << "replaced data is never removed";
    claim.reset();
    // The folder is not old, yet goes at once: a claim that has ended needs no waiting time.
    RemoveAbandonedStaging(program.path());
    EXPECT_FALSE(fs::exists(running));
}

TEST(RestoreStaging, ARestoreRemovesTheStagingFoldersOfStoppedRestores) {
    test::TempFolder program, copies;
    test::FillProgramFolder(program.path());
    ASSERT_TRUE(CreateBackup(program.path(), copies / "copy.zip", test::kMorning, test::kStation));
    const fs::path stopped = program / "Ripristino_2026-12-14_09-30-05.tmp-2-0-0";
    ASSERT_TRUE(StagingClaim::Make(stopped));
    test::WriteBytes(stopped / "Pazienti.pro", "half");
    // No call to RemoveAbandonedStaging here: the restore does the clearing itself.
    ASSERT_TRUE(RestoreBackup(copies / "copy.zip", program.path(), test::kMorning));
    EXPECT_FALSE(fs::exists(stopped));
}

TEST(BackupLeftovers, ACopyRemovesStaleTemporaryCopiesInItsFolder) {
    test::TempFolder program, copies;
    test::FillProgramFolder(program.path());
    // The first two bear the name of a temporary copy, the others do not; all four are made old,
    // so the name decides.
    for (const char* name : {"~brevano-4242-0.tmp", "~brevano-4243-1.tmp", "altro.tmp", "Brevano_vecchia.zip"}) {
        test::WriteBytes(copies / name, "left over");
        MakeOld(copies / name);
    }
    // The right name but just written, so its age spares it.
    test::WriteBytes(copies / "~brevano-4244-0.tmp", "a copy being written now");
    ASSERT_TRUE(CreateBackup(program.path(), copies / "copy.zip", test::kMorning, test::kStation));
    EXPECT_FALSE(fs::exists(copies / "~brevano-4242-0.tmp"));
    EXPECT_FALSE(fs::exists(copies / "~brevano-4243-1.tmp"));
    for (const char* name : {"~brevano-4244-0.tmp", "altro.tmp", "Brevano_vecchia.zip", "copy.zip"})
        EXPECT_TRUE(fs::exists(copies / name)) << name;
}

// Two windows writing their settings at once, each reading the file first and writing it whole:
// neither change is lost to the other.
TEST(SettingsBesideRestore, ChangesMadeAtOnceAreAllKept) {
    test::TempFolder program;
    constexpr int kChanges = 60;
    const auto writer = [&](const char* key) {
        const SettingKey setting{"Studio", key};
        for (int i = 1; i <= kChanges; ++i) {
            // Each write puts back the whole file, so one that had read it before the other
            // thread's write and wrote after it would undo that change. The ASSERT ends this
            // thread's loop, not the test.
            ASSERT_TRUE(WritePracticeSettings(program.path(), {&setting, 1}, std::vector<std::string>{std::to_string(i)}));
        }
    };
    std::thread first(writer, "Primo");
    std::thread second(writer, "Secondo");
    first.join();
    second.join();
    const SettingKey keys[] = {{"Studio", "Primo"}, {"Studio", "Secondo"}};
    EXPECT_EQ(ReadPracticeSettings(program.path(), keys), (std::vector<std::string>{"60", "60"}));
}

// A settings change waiting while a restore exchanges the files lands in the restored file.
TEST(SettingsBesideRestore, AChangeMadeDuringARestoreLandsInTheRestoredFile) {
    test::TempFolder program, copies;
    test::FillProgramFolder(program.path(), 1);
    ASSERT_TRUE(CreateBackup(program.path(), copies / "copy.zip", test::kMorning, test::kStation));
    test::FillProgramFolder(program.path(), 2);
    std::optional<ProgramDataLocks> locks;
    locks.emplace(program.path());
    ASSERT_TRUE(locks->Held());
    const SettingKey setting{"Studio", "Nuovo"};
    std::thread window([&] {
        EXPECT_TRUE(WritePracticeSettings(program.path(), {&setting, 1}, std::vector<std::string>{"scritto"}));
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the window waits for the lock
    // The exchange as a restore makes it, under the locks.
    fs::rename(program / "Talmiro.ini", program / "Talmiro.old");
    // A window that had read the settings before waiting would now write the old ones back over
    // this file.
    test::WriteBytes(program / "Talmiro.ini", "[Modulo Privacy]\r\nStudio Medico=ripristinato\r\n");
    // Has to come before the join, which would otherwise wait for a thread that is itself waiting
    // for these locks.
    locks.reset();
    window.join();
    const std::string settings = test::ReadBytes(program / "Talmiro.ini");
    EXPECT_NE(settings.find("Studio Medico=ripristinato"), std::string::npos) << settings;
    EXPECT_NE(settings.find("Nuovo=scritto"), std::string::npos) << settings;
}

}  // namespace
}  // namespace brevano
