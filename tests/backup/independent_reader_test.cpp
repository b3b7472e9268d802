// Our copies open in readers that are not ours: Info-ZIP's unzip and Python's zipfile find
// every entry whole, with the bytes and the SHA-256 the manifest states.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

#include "backup/backup.h"
#include "backup_fixture.h"
#include "core/utf8_path.h"
#include "support/temp_folder.h"

namespace brevano {
namespace {

struct ShellRun {
    // The wait status as pclose gives it, not an exit code: 0 means the command ended well, while
    // an exit code of 1 shows up as 256 on Linux.
    int status;
    std::string output;
};

ShellRun RunShell(const std::string& command) {
    // Error output joins the pipe, so a Python traceback or unzip's complaint ends up in the
    // failure message. The guard closes the pipe if an append throws.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((command + " 2>&1").c_str(), "r"), pclose);
    std::string output;
    std::array<char, 4096> chunk;
    for (std::size_t n; (n = std::fread(chunk.data(), 1, chunk.size(), pipe.get())) > 0;) output.append(chunk.data(), n);
    // The loop has read to the end of the output, so the command cannot be stuck on a full pipe
    // while pclose waits for it. release() ends the guard's hold first, or the pipe would be
    // closed twice.
    const int status = pclose(pipe.release());
    return {status, output};
}

class IndependentReaders : public ::testing::Test {
protected:
    void SetUp() override {
        test::FillProgramFolder(program.path());
        const auto made = CreateBackup(program.path(), copy, test::kMorning, test::kStation);
        ASSERT_TRUE(made) << DescribeBackupFailure(made.failure());
    }
    test::TempFolder program, copies;
    // Built from copies, so it has to stay declared after it: members are initialised in the order
    // they are declared.
    const std::filesystem::path copy = copies / "Brevano_2026-12-15_09-30.zip";
};

TEST_F(IndependentReaders, UnzipTestsEveryEntryWithoutError) {
    const ShellRun run = RunShell("unzip -t '" + PathToUtf8(copy) + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("No errors detected"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Paziente_1/Esami 2026/rx.jpg"), std::string::npos) << run.output;
}

TEST_F(IndependentReaders, PythonsZipfileReadsTheBytesAndHashesTheManifestStates) {
    // Every data file of the program folder is in the zip with its bytes, and the manifest's
    // SHA-256 of it is hashlib's.
    const std::string script =
        "import hashlib, json, os, sys, zipfile\n"
        "z = zipfile.ZipFile(sys.argv[1])\n"
        "assert z.testzip() is None\n"
        "manifest = json.loads(z.read('brevano-backup.json'))\n"
        "for f in manifest['files']:\n"
        "    data = z.read(f['name'])\n"
        "    assert data == open(os.path.join(sys.argv[2], f['name']), 'rb').read(), f['name']\n"
        "    assert hashlib.sha256(data).hexdigest() == f['sha256'], f['name']\n"
        "    assert len(data) == f['size'], f['name']\n"
        "names = set(z.namelist()) - {'brevano-backup.json'}\n"
        "assert names == {f['name'] for f in manifest['files']} | set(manifest['folders']), names\n"
        "print(len(manifest['files']), 'files')\n";
    // The script goes beside the copy, so the program folder stays as it was when copied.
    test::WriteBytes(copies / "check.py", script);
    const ShellRun run = RunShell("python3 '" + PathToUtf8(copies / "check.py") + "' '" + PathToUtf8(copy) + "' '" +
                                  PathToUtf8(program.path()) + "'");
    EXPECT_EQ(run.status, 0) << run.output;
    // The loop over the manifest would pass on an empty list, so the printed count proves that
    // files were compared.
    EXPECT_NE(run.output.find("8 files"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace brevano
