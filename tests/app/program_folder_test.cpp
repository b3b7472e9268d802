/*
 * Checks that the program folder's path becomes text with native separators and a single one at
 * the end, whether or not the host's path already has one, and that a quoted file path is that
 * same text plus the name.
 */
#include "ui/program_folder.h"

#include <gtest/gtest.h>

#include <QDir>

#include "support/scripted_host.h"

namespace brevano {
namespace {

struct FolderCase {
    const char* folder;  // UTF-8, with '/' between names
    const char* text;    // with '/' for the native separator
};

const FolderCase kFolders[] = {
    {"/srv/Studio Medico/Brevano", "/srv/Studio Medico/Brevano/"},
    {"/srv/Brevano/", "/srv/Brevano/"},
    {"/home/medico/Città", "/home/medico/Città/"},
};

QString Native(const char* text) { return QDir::toNativeSeparators(QString::fromUtf8(text)); }

TEST(ProgramFolder, TextHasNativeSeparatorsAndExactlyOneTrailingSeparator) {
    for (const FolderCase& folder : kFolders) {
        // The bytes are UTF-8 and go through char8_t, as a path built from plain char is read in
        // the platform's narrow encoding.
        const test::ScriptedHost host(
            std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(folder.folder))));
        EXPECT_EQ(ProgramFolderText(host), Native(folder.text)) << folder.folder;
        EXPECT_EQ(QuotedProgramFile(host, QStringLiteral("Guida.pdf")),
                  u'"' + Native(folder.text) + QStringLiteral("Guida.pdf\""))
            << folder.folder;
    }
}

}  // namespace
}  // namespace brevano
