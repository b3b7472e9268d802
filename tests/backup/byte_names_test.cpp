// Names the file system gives as bytes that are not UTF-8 (a file copied from an old disk) are
// copied as those bytes and restored as the same bytes; the manifest writes them readably.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>

#include "backup/backup.h"
#include "backup/backup_manifest.h"
#include "backup_fixture.h"
#include "core/utf8_path.h"
#include "support/temp_folder.h"

namespace brevano {
namespace {

using test::TempFolder;

// 0xE8 opens a three-byte sequence in UTF-8 and the dot after it cannot continue one, so the name
// is not valid UTF-8. The same holds for 0xE0 before a slash.
const std::string kLatin1Name = "Documenti_Allegati/perizia_\xe8.pdf";
const std::string kLatin1Folder = "Paziente_1/Esami_\xe0";

// Gives a file with such a name, and a folder with one whose file is plain ASCII, so the odd byte
// reaches the file's entry only through its path. The percent sign in that file's name tests that
// the manifest's escape character is itself escaped.
void AddByteNames(const std::filesystem::path& program) {
    test::WriteBytes(program / PathFromUtf8(kLatin1Name), "perizia");
    std::filesystem::create_directories(program / PathFromUtf8(kLatin1Folder));
    test::WriteBytes(program / PathFromUtf8(kLatin1Folder + "/sconto 50%.txt"), "nota");
}

TEST(ByteNames, ANameThatIsNotUtf8IsCopiedAndRestoredAsTheSameBytes) {
    TempFolder program, copies, fresh;
    test::FillProgramFolder(program.path());
    AddByteNames(program.path());

    const auto made = CreateBackup(program.path(), copies / "copy.zip", test::kMorning, test::kStation);
    ASSERT_TRUE(made) << DescribeBackupFailure(made.failure());
    const auto restored = RestoreBackup(copies / "copy.zip", fresh.path(), test::kMorning);
    ASSERT_TRUE(restored) << DescribeBackupFailure(restored.failure());
    const test::Tree data = test::DataTreeOf(program.path());
    // Without this check the comparison below would also pass if DataTreeOf had missed the file,
    // as both trees could then lack it.
    EXPECT_TRUE(data.count(kLatin1Name));
    EXPECT_TRUE(test::TreeOf(fresh.path()) == data);
}

// Reads the copy with Python's zipfile and with unzip, so that an error shared by the program's
// own writer and reader cannot hide. The script checks the 0x800 flag of the names, then the
// manifest, where the byte 0xE8 appears as %E8 and "50%" as "50%25".
TEST(ByteNames, IndependentReadersFindTheBytesWithoutTheUtf8MarkAndTheManifestEscapesThem) {
    TempFolder program, copies;
    test::FillProgramFolder(program.path());
    AddByteNames(program.path());
    const std::filesystem::path copy = copies / "copy.zip";
    ASSERT_TRUE(CreateBackup(program.path(), copy, test::kMorning, test::kStation));

    // zipfile gives a name without the UTF-8 mark as code page 437; encoding it back gives its bytes.
    const std::string script =
        "import json, sys, zipfile\n"
        "z = zipfile.ZipFile(sys.argv[1])\n"
        "assert z.testzip() is None\n"
        "def raw(i): return i.filename.encode('utf-8' if i.flag_bits & 0x800 else 'cp437')\n"
        "raw = {raw(i): i for i in z.infolist()}\n"
        "latin = raw[b'Documenti_Allegati/perizia_\\xe8.pdf']\n"
        "assert not latin.flag_bits & 0x800 and z.read(latin) == b'perizia'\n"
        "assert raw['Documenti_Allegati/referto \\u0141\\u00f3d\\u017a.txt'.encode('utf-8')].flag_bits & 0x800\n"
        "assert b'Paziente_1/Esami_\\xe0/sconto 50%.txt' in raw\n"
        "m = json.loads(z.read('brevano-backup.json'))\n"
        "names = {f['name'] for f in m['files']}\n"
        "assert 'Documenti_Allegati/perizia_%E8.pdf' in names, names\n"
        "assert 'Paziente_1/Esami_%E0/sconto 50%25.txt' in names, names\n"
        "assert 'Paziente_1/Esami_%E0/' in m['folders'], m['folders']\n"
        "print('ok')\n";
    test::WriteBytes(copies / "check.py", script);
    // 2>&1 puts a failed assert's traceback into output, which the expectation below prints.
    const std::string command =
        "python3 '" + PathToUtf8(copies / "check.py") + "' '" + PathToUtf8(copy) + "' 2>&1";
    // The deleter closes the pipe if the test leaves early.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output;
    std::array<char, 4096> chunk;
    // Reads to the end of the output before closing, or the script could still be writing to a
    // pipe that nobody reads.
    for (std::size_t n; (n = std::fread(chunk.data(), 1, chunk.size(), pipe.get())) > 0;) {
        output.append(chunk.data(), n);
    }
    // release hands the pipe over, so that pclose runs once and its exit status can be checked,
    // which the deleter would drop.
    EXPECT_EQ(pclose(pipe.release()), 0) << output;
    EXPECT_EQ(output, "ok\n");
    EXPECT_EQ(std::system(("unzip -tq '" + PathToUtf8(copy) + "' >/dev/null").c_str()), 0);
}

TEST(ByteNames, TheManifestGivesBackEveryNameAndReadsEarlierManifestsAsTheyAre) {
    BackupManifest manifest;
    manifest.folders = {"Paziente_1/", "Paziente_1/\xff\xfe%/"};
    // The second name mixes the hard cases: ED A0 80 encodes a surrogate and C0 AF is an overlong
    // slash, both invalid in UTF-8, while E2 82 AC is a valid euro sign. Its "%25" is literal text
    // and must not be taken for an escape.
    manifest.files = {{"Documenti_Allegati/perizia_\xe8.pdf", 7, std::string(64, 'a')},
                      {"Documenti_Allegati/\xed\xa0\x80 \xc0\xaf 100%25 \xe2\x82\xac.txt", 1, std::string(64, 'b')}};
    manifest.absentArchives = std::vector<std::string>{"Certificati.pro"};
    const std::string text = SerializeManifest(manifest);
    EXPECT_NE(text.find("perizia_%E8.pdf"), std::string::npos) << text;
    // Each invalid byte is escaped by itself, the euro sign stays readable, and "100%25" becomes
    // "100%2525", so that decoding once gives back "100%25".
    EXPECT_NE(text.find("%ED%A0%80 %C0%AF 100%2525 \xe2\x82\xac.txt"), std::string::npos) << text;
    EXPECT_EQ(ParseManifest(text), manifest);

    // An earlier copy: no name encoding, no absent archives; its names are as written.
    const auto earlier = ParseManifest(
        R"({"format": 1, "program": "Brevano", "version": "0.9", "created": "2026-12-01 10:00:00", "station": "S",)"
        R"( "folders": ["Paziente_1/"], "files": [{"name": "Paziente_1/sconto 50%25.txt", "size": 0,)"
        R"( "sha256": "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"}]})");
    ASSERT_TRUE(earlier);
    // Decoding this name would turn it into "sconto 50%.txt", a file the earlier copy does not
    // hold.
    EXPECT_EQ(earlier->files.at(0).name, "Paziente_1/sconto 50%25.txt");
    // Not set differs from an empty list: the earlier manifest says nothing about absent archives.
    EXPECT_FALSE(earlier->absentArchives);

    std::string broken = text;
    // G is no hex digit, so the escape has no meaning and the whole manifest is refused instead of
    // the name being taken literally.
    broken.replace(broken.find("%E8"), 3, "%G8");
    EXPECT_FALSE(ParseManifest(broken));
}

}  // namespace
}  // namespace brevano
