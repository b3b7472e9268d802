// Replacing a file keeps what the folder's owner set on it, and the temporary files of a
// crashed program are found and removed later.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/file_replacer.h"
#include "support/temp_folder.h"

namespace brevano {
namespace {

namespace fs = std::filesystem;

// Mode 0444: everyone may read, nobody may write.
constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;

// Counts files, links and folders directly inside, without descending. A forgotten temporary file
// therefore shows up as one entry too many.
int EntriesIn(const fs::path& folder) {
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++entries;
    return entries;
}

// Tries a link to a name that does not exist, since making a link needs no target. The error code
// keeps a refusal from throwing, and remove takes away the link itself or, if none was made, just
// returns false.
bool PlatformHasSymlinks(const test::TempFolder& folder) {
    std::error_code error;
    fs::create_symlink("nowhere", folder / "probe", error);
    fs::remove(folder / "probe");
    return !error;
}

TEST(FileReplacer, KeepsThePermissionBitsOfTheReplacedFile) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows files carry no permission bits";
#endif
    test::TempFolder folder;
    // A replacement made as a new file would get default bits: under the common umask 022, 0664
    // and 0666 would lose group writing, while 0640 and 0600 would become readable by others. Each
    // mode must come back exactly.
    for (const fs::perms shared : {fs::perms(0664), fs::perms(0640), fs::perms(0600), fs::perms(0666)}) {
        test::WriteBytes(folder / "Talmiro.ini", "old");
        fs::permissions(folder / "Talmiro.ini", shared);
        ASSERT_TRUE(ReplaceFileContents(folder / "Talmiro.ini", "new"));
        EXPECT_EQ(test::ReadBytes(folder / "Talmiro.ini"), "new");
        EXPECT_EQ(fs::status(folder / "Talmiro.ini").permissions(), shared) << static_cast<int>(shared);
    }
}

TEST(FileReplacer, FollowsASymbolicLinkToTheFileItNames) {
    test::TempFolder folder;
    if (!PlatformHasSymlinks(folder)) GTEST_SKIP() << "no symbolic links here";
    fs::create_directory(folder / "shared");
    test::WriteBytes(folder / "shared" / "Talmiro.ini", "old");
    // A relative link target is resolved from the link's own folder, not from the working
    // directory, so the replacer has to do the same.
    fs::create_symlink(fs::path("shared") / "Talmiro.ini", folder / "Talmiro.ini");
    // This link names the first link, so reaching the real file takes two steps.
    fs::create_symlink(folder / "Talmiro.ini", folder / "second link.ini");

    ASSERT_TRUE(ReplaceFileContents(folder / "Talmiro.ini", "through the link"));
    // Renaming a new file over the link would turn it into a regular file and leave the shared one
    // old.
    EXPECT_TRUE(fs::is_symlink(folder / "Talmiro.ini"));
    EXPECT_EQ(test::ReadBytes(folder / "shared" / "Talmiro.ini"), "through the link");

    ASSERT_TRUE(ReplaceFileContents(folder / "second link.ini", "through two links"));
    EXPECT_TRUE(fs::is_symlink(folder / "second link.ini"));
    EXPECT_EQ(test::ReadBytes(folder / "shared" / "Talmiro.ini"), "through two links");
    // The shared folder holds just the settings file after two replacements, so neither left a
    // temporary file beside it.
    EXPECT_EQ(EntriesIn(folder / "shared"), 1);
}

TEST(FileReplacer, ALinkToAFileNotYetMadeCreatesThatFile) {
    test::TempFolder folder;
    if (!PlatformHasSymlinks(folder)) GTEST_SKIP() << "no symbolic links here";
    fs::create_directory(folder / "exports");
    // The link dangles: its folder exists but the file does not, so resolving it must not depend
    // on the final file being there.
    fs::create_symlink(fs::path("exports") / "Pazienti.xls", folder / "Pazienti.xls");
    ASSERT_TRUE(ReplaceFileContents(folder / "Pazienti.xls", "table"));
    EXPECT_TRUE(fs::is_symlink(folder / "Pazienti.xls"));
    EXPECT_EQ(test::ReadBytes(folder / "exports" / "Pazienti.xls"), "table");
}

TEST(FileReplacer, RefusesAFileMarkedReadOnlyAndLeavesItAsItWas) {
    test::TempFolder folder;
    test::WriteBytes(folder / "Modulo_Privacy.rtf", "signed copy");
    fs::permissions(folder / "Modulo_Privacy.rtf", kReadOnly);

    // On POSIX systems a rename needs write permission on the folder, not on the file it replaces.
    // The file's own bits must therefore be checked, or a protected form would be overwritten.
    EXPECT_FALSE(ReplaceFileContents(folder / "Modulo_Privacy.rtf", "new form"));
    test::WriteBytes(folder / "scan.pdf", "scan");
    EXPECT_FALSE(CopyFileReplacing(folder / "scan.pdf", folder / "Modulo_Privacy.rtf"));

    // Write permission comes back after both refusals, so it cannot have influenced them.
    fs::permissions(folder / "Modulo_Privacy.rtf", fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(test::ReadBytes(folder / "Modulo_Privacy.rtf"), "signed copy");
    // The form and the scan, with no temporary file from either refused attempt.
    EXPECT_EQ(EntriesIn(folder.path()), 2);
}

TEST(FileReplacer, ATargetWithTheLongestNameTheSystemAllowsStillGetsItsTemporaryFile) {
    test::TempFolder folder;
    // 251 letters and ".pdf" make 255, the usual limit for one name. A temporary name built by
    // adding a suffix to the target's would be too long.
    const std::string longest = std::string(251, 'a') + ".pdf";
    ASSERT_TRUE(ReplaceFileContents(folder / longest, "first"));
    // The second call replaces an existing file, where the first one created it.
    ASSERT_TRUE(ReplaceFileContents(folder / longest, "second"));
    EXPECT_EQ(test::ReadBytes(folder / longest), "second");
}

TEST(FileReplacer, TheTemporaryFileHasARecognisableNameWhileItIsWritten) {
    test::TempFolder folder;
    // Drives the replacer by hand in its required order: construct it for the target, write, then
    // commit. Until the commit the content sits under the temporary name.
    FileReplacer replacer(folder / "Certificati.xls");
    ASSERT_TRUE(replacer.Write("rows"));
    // With exactly one entry, the first one the iterator gives must be the temporary file. It also
    // shows that the target does not exist yet.
    ASSERT_EQ(EntriesIn(folder.path()), 1);
    EXPECT_TRUE(IsReplacerTemporaryName(fs::directory_iterator(folder.path())->path()));
    ASSERT_TRUE(replacer.Commit());
    EXPECT_FALSE(IsReplacerTemporaryName(fs::directory_iterator(folder.path())->path()));
}

// The probe says yes only where a file can really be made, and leaves nothing behind. (A
// write-protected folder is driven in the end-to-end test, on a read-only mount.)
TEST(FolderTakesNewFiles, OnlyAFolderAFileCanBeMadeInAndNothingIsLeft) {
    test::TempFolder folder;
    test::WriteBytes(folder / "Pazienti.pro", "");
    EXPECT_TRUE(FolderTakesNewFiles(folder.path()));
    // Still just the archive, so the probe removed whatever it made.
    EXPECT_EQ(EntriesIn(folder.path()), 1);
    EXPECT_FALSE(FolderTakesNewFiles(folder / "manca"));
    // A path to a regular file exists but cannot hold files, so existence alone is not enough for
    // a yes.
    EXPECT_FALSE(FolderTakesNewFiles(folder / "Pazienti.pro"));
    EXPECT_EQ(EntriesIn(folder.path()), 1);
}

TEST(StaleTemporaries, OnlyReplacerTemporariesOlderThanAnHourAreRemoved) {
    test::TempFolder folder;
    // One reading of the clock serves all the ages, which keeps 59 and 61 minutes on their own
    // sides of the one-hour limit.
    const auto now = fs::file_time_type::clock::now();
    struct Entry {
        const char* name;
        std::chrono::minutes age;
        bool staysAfterCleaning;
    };
    const Entry entries[] = {
        {"~brevano-4242-0.tmp", std::chrono::minutes(61), false},
        {"~brevano-4242-1.tmp", std::chrono::minutes(24 * 60), false},
        {"~brevano-77-3.tmp", std::chrono::minutes(59), true},  // a station may still be writing it
        {"~brevano-notes.txt", std::chrono::minutes(24 * 60), true},
        {"Talmiro.ini", std::chrono::minutes(24 * 60), true},
        {"report.tmp", std::chrono::minutes(24 * 60), true},
    };
    for (const Entry& entry : entries) {
        test::WriteBytes(folder / entry.name, entry.name);
        // Must follow the write, which would set the time back to the present.
        fs::last_write_time(folder / entry.name, now - entry.age);
    }
    // A folder whose name and age both match must still stay, as only files are cleaned up.
    fs::create_directory(folder / "~brevano-9-9.tmp");
    std::error_code windowsSetsNoFolderTimes;
    // The error code overload lets the test go on where a folder's time cannot be set.
    fs::last_write_time(folder / "~brevano-9-9.tmp", now - std::chrono::hours(5), windowsSetsNoFolderTimes);

    RemoveStaleTemporaries(folder.path());

    for (const Entry& entry : entries) EXPECT_EQ(fs::exists(folder / entry.name), entry.staysAfterCleaning) << entry.name;
    EXPECT_TRUE(fs::is_directory(folder / "~brevano-9-9.tmp"));
}

TEST(StaleTemporaries, AMissingFolderIsNoFailure) {
    test::TempFolder folder;
    // Must neither throw nor create the folder it was asked to clean.
    RemoveStaleTemporaries(folder / "Documenti_Allegati");
    EXPECT_FALSE(fs::exists(folder / "Documenti_Allegati"));
}

}  // namespace
}  // namespace brevano
