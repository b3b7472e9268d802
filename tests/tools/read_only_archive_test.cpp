// info and dump only look, so they work on an archive nobody may write: a copy on a CD, a
// share mounted read-only, a file marked read-only.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "archive_tool_run.h"
#include "core/patient_archive.h"
#include "support/temp_folder.h"
#include "support/write_failures.h"

namespace brevano {
namespace {

using test::RunArchiveTool;
using test::TempFolder;
using test::ToolRun;

TEST(ArchiveToolReadOnly, InfoAndDumpReadAWriteProtectedArchive) {
    TempFolder folder;
    {
        auto archive = OpenPatientArchive(folder.path(), ArchiveAccess::Write);
        ASSERT_TRUE(archive.ok());
        TSchedaPaziente card;
        card.SetText(PatientField::Paziente, "Rossi Mario");
        card.SetFlag(PatientField::Ricontatta, true);
        ASSERT_TRUE(AppendPatientRecord(*archive, card).ok());
        ASSERT_TRUE(ClosePatientArchive(*archive).ok());
    }
    const std::filesystem::path file = PatientArchivePath(folder.path());
    using std::filesystem::perms;
    std::filesystem::permissions(file, perms::owner_read | perms::group_read | perms::others_read);

    // Runs where nothing in the folder can be written (on POSIX in a child process, so what
    // went wrong is told on the error stream).
    EXPECT_TRUE(test::RunInReadOnlyFolder(folder.path(), [&] {
        const ToolRun info = RunArchiveTool({"info", file.string()});
        const ToolRun dump = RunArchiveTool({"dump", file.string()});
        const bool read = info.status == 0 && info.out.find("records: 1\n") != std::string::npos &&
                          dump.status == 0 && dump.out.starts_with("{\"n\":1,\"Paziente\":\"Rossi Mario\"");
        if (!read) std::cerr << "info: " << info.status << " " << info.err << "dump: " << dump.status << " " << dump.err;
        return read;
    }));
}

}  // namespace
}  // namespace brevano
