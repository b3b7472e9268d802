// The names of copies and restore folders, the backup settings in "Talmiro.ini", the reminder,
// and which entry names a restore accepts.
#include <gtest/gtest.h>

#include "backup/backup_contents.h"
#include "backup/backup_moment.h"
#include "backup/backup_settings.h"
#include "core/utf8_path.h"
#include "support/temp_folder.h"

namespace brevano {
namespace {

// These tests cover the small rules around a copy, without making one. A moment is turned into
// names and read back, entry names are sorted into accepted and refused, and settings are written
// to the ini file of a temporary folder and read again. The reminder is worked out from a settings
// value and a fixed current moment, so its results do not depend on the clock.
TEST(BackupNames, CopyAndRestoreFolderNamesCarryTheMoment) {
    const BackupMoment moment{2026, 3, 7, 8, 5, 9};
    EXPECT_EQ(BackupFileName(moment), "Brevano_2026-03-07_08-05.zip");
    EXPECT_EQ(RestoreFolderName(moment), "Ripristino_2026-03-07_08-05-09");
    // The file name carries no seconds, so the 9 seconds of the moment come back as 0.
    // FormatMoment, checked at the end, keeps them.
    EXPECT_EQ(MomentOfBackupFile("Brevano_2026-03-07_08-05.zip"), (BackupMoment{2026, 3, 7, 8, 5, 0}));
    // Each of these misses by one thing: a day that February does not have, the suffix of a
    // temporary file, a small first letter, no time, and an hour past 23.
    for (const char* other : {"Brevano_2026-02-30_08-05.zip", "Brevano_2026-03-07_08-05.zip.tmp-1-0-0",
                              "brevano_2026-03-07_08-05.zip", "Brevano_2026-03-07.zip", "Brevano_2026-03-07_24-00.zip"}) {
        EXPECT_FALSE(MomentOfBackupFile(other)) << other;
    }
    EXPECT_EQ(ParseMoment(FormatMoment(moment)), moment);
}

TEST(BackupNames, RestoreAcceptsOnlyPathsInsideTheProgramsDataOfTheRightKind) {
    // A trailing slash marks a folder, and the kind has to fit the name: "Paziente_12/" passes but
    // "Paziente_12" does not, and "Pazienti.pro" passes but "Pazienti.pro/" does not. A good first
    // part is not enough either: "..", a doubled slash or a backslash further on still gets the
    // name refused.
    const struct {
        const char* name;
        bool accepted;
    } kCases[] = {
        {"Pazienti.pro", true},
        {"Documenti_Allegati/ecg.pdf", true},
        {"Paziente_12/Esami/rx.jpg", true},
        {"Paziente_12/", true},
        {"Talmiro.ini", true},
        {"Documenti_Allegati/", true},
        {"Pazienti.pro/", false},
        {"Pazienti.pro/x", false},
        {"Documenti_Allegati", false},
        {"Paziente_12", false},
        {"Guida.pdf", false},
        {"brevano.exe", false},
        {"Paziente_x/rx.jpg", false},
        {"../Pazienti.pro", false},
        {"Documenti_Allegati/../../etc/passwd", false},
        {"/Pazienti.pro", false},
        {"Documenti_Allegati//ecg.pdf", false},
        {"Documenti_Allegati\\ecg.pdf", false},
        {"C:/Pazienti.pro", false},
        {"", false},
    };
    for (const auto& c : kCases) EXPECT_EQ(IsRestorableEntryName(c.name), c.accepted) << c.name;
}

// A USB key as each system names it: written and read back as it is, never as a program subfolder.
#ifdef _WIN32
constexpr char kUsbKey[] = "E:/Copie";
#else
constexpr char kUsbKey[] = "/media/chiavetta";
#endif

TEST(BackupSettings, DefaultsThenWhatWasWrittenKeepingTheRestOfTheFile) {
    test::TempFolder program;
    const BackupSettings defaults = ReadBackupSettings(program.path());
    EXPECT_EQ(defaults.copiesToKeep, 10);
    EXPECT_EQ(defaults.reminderDays, 7);
    EXPECT_FALSE(defaults.lastVerified);
    EXPECT_EQ(BackupFolder(program.path(), defaults), program / "Backup");

    test::WriteBytes(program / "Talmiro.ini", "[Modulo Privacy]\r\nStudio Medico=Studio Rossi\r\n");
    // No verified moment is given here. The call after it adds that line and has to leave the
    // three settings written by this one as they are.
    ASSERT_TRUE(WriteBackupSettings(program.path(), {kUsbKey, 4, 3, std::nullopt}));
    ASSERT_TRUE(RecordVerifiedBackup(program.path(), {2026, 12, 15, 9, 30, 0}));
    const BackupSettings read = ReadBackupSettings(program.path());
    EXPECT_EQ(BackupFolder(program.path(), read), std::filesystem::path(kUsbKey));
    EXPECT_EQ(read.copiesToKeep, 4);
    EXPECT_EQ(read.reminderDays, 3);
    EXPECT_EQ(read.lastVerified, (BackupMoment{2026, 12, 15, 9, 30, 0}));
    // The whole file is compared, so the section that was there before, the order of the keys and
    // the CRLF line ends all count.
    EXPECT_EQ(test::ReadBytes(program / "Talmiro.ini"),
              "[Modulo Privacy]\r\nStudio Medico=Studio Rossi\r\n[Copia di sicurezza]\r\nCartella=" + std::string(kUsbKey) +
                  "\r\nCopie da conservare=4\r\nGiorni promemoria=3\r\nUltima copia verificata=2026-12-15 09:30:00\r\n");
}

// A folder inside the program folder is kept relative, so it moves with the program folder.
TEST(BackupSettings, AChosenFolderInsideTheProgramFolderMovesWithIt) {
    const std::filesystem::path studio = std::filesystem::temp_directory_path() / "studio";
    const std::filesystem::path program = studio / "Brevano" / "";  // with its trailing separator
    const std::filesystem::path moved = studio / "Altrove" / "Brevano" / "";
    const struct {
        std::filesystem::path chosen;
        std::filesystem::path kept;  // relative: inside the program folder
    } cases[] = {
        {studio / "Brevano" / "Backup", "Backup"},
        {studio / "Brevano" / "Copie" / "2026", std::filesystem::path("Copie") / "2026"},
        {studio / "Brevano-copie", studio / "Brevano-copie"},
        {studio / "chiavetta", studio / "chiavetta"},
    };
    // "Brevano-copie" begins with the same letters as the program folder but lies beside it, so it
    // has to stay absolute: the comparison must go by whole path parts, not by text.
    for (const auto& c : cases) {
        const std::string kept = BackupFolderSetting(program, c.chosen);
        EXPECT_EQ(PathFromUtf8(kept), c.kept) << c.chosen;
        // With the program folder moved, "Copie/2026" is looked for under studio/Altrove/Brevano,
        // while studio/chiavetta stays where it was. The test creates none of these folders, so
        // the result rests on the paths alone.
        const std::filesystem::path expected = c.kept.is_relative() ? moved / c.kept : c.kept;
        BackupSettings settings;
        settings.folder = kept;
        EXPECT_EQ(BackupFolder(moved, settings).lexically_normal(), expected.lexically_normal()) << c.chosen;
    }
}

TEST(BackupSettings, AnUnreadableCountFallsBackToItsDefault) {
    test::TempFolder program;
    // "dieci" is not a number and 0 is one that cannot be used; both give the default.
    test::WriteBytes(program / "Talmiro.ini", "[Copia di sicurezza]\r\nCopie da conservare=dieci\r\nGiorni promemoria=0\r\n");
    const BackupSettings read = ReadBackupSettings(program.path());
    EXPECT_EQ(read.copiesToKeep, 10);
    EXPECT_EQ(read.reminderDays, 7);
}

TEST(BackupReminder, ShownWhenTheLastVerifiedCopyIsOlderThanTheDaysChosen) {
    const BackupMoment now{2026, 12, 15, 9, 0, 0};
    BackupSettings settings;
    EXPECT_EQ(DueBackupReminder(settings, now).value().daysAgo, std::nullopt);  // never made
    const struct {
        BackupMoment last;
        std::optional<int> shownDays;
    } kCases[] = {
        {{2026, 12, 15, 8, 0, 0}, std::nullopt},
        {{2026, 12, 8, 23, 59, 0}, std::nullopt},  // 7 days: not older than 7
        {{2026, 12, 7, 10, 0, 0}, 8},
        {{2025, 12, 15, 10, 0, 0}, 365},
    };
    // Days are counted by the calendar, not in spans of 24 hours: from the 7th at 10:00 to the
    // 15th at 9:00 is an hour short of eight days, yet counts as 8, and the 8th at 23:59 counts as
    // 7.
    for (const auto& c : kCases) {
        settings.lastVerified = c.last;
        const auto reminder = DueBackupReminder(settings, now);
        EXPECT_EQ(reminder.has_value(), c.shownDays.has_value()) << FormatMoment(c.last);
        if (reminder) {
            EXPECT_EQ(reminder->daysAgo, c.shownDays);
        }
    }
}

}  // namespace
}  // namespace brevano
