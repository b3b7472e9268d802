// A FIFO or a device where an archive or the settings file should be is refused at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/patient_archive.h"
#include "core/practice_settings.h"
#include "support/fifo.h"
#include "support/temp_folder.h"

namespace brevano {
namespace {

using test::MakeFifo;
using test::ReturnsWithoutAWriter;
using test::TempFolder;

TEST(NotARegularFile, ArchiveInAFifoOrDeviceFailsToOpen) {
    TempFolder folder;
    const std::filesystem::path archive = PatientArchivePath(folder.path());
    // Opening a FIFO for reading normally blocks until some process opens it for writing, so a
    // plain open would hang the program.
    MakeFifo(archive);
    for (const ArchiveAccess access : {ArchiveAccess::Read, ArchiveAccess::Write}) {
        // Fresh for each access mode and filled inside the lambda. An archive that opened would
        // leave it empty, and the comparison below would fail.
        std::optional<ArchiveFailure> failure;
        EXPECT_TRUE(ReturnsWithoutAWriter(archive, [&] {
            const auto opened = OpenPatientArchive(folder.path(), access);
            if (!opened) failure = opened.failure();
        }));
        EXPECT_EQ(failure, ArchiveFailure::Open);
    }
    EXPECT_TRUE(std::filesystem::is_fifo(archive));

    std::filesystem::remove(archive);
    // A device does not block as a FIFO does: /dev/zero gives zero bytes without end, so a scan
    // that accepted it would not reach an end of file.
    std::filesystem::create_symlink("/dev/zero", archive);
    const ArchiveStatus scanned = ScanPatientArchive(folder.path(), [](std::int32_t, const TSchedaPaziente&) {
        return true;
    });
    ASSERT_FALSE(scanned.ok());
    EXPECT_EQ(scanned.failure(), ArchiveFailure::Open);
}

TEST(NotARegularFile, SettingsInAFifoReadEmptyAndAreNeverReplaced) {
    TempFolder folder;
    const std::filesystem::path settings = PracticeSettingsPath(folder.path());
    MakeFifo(settings);
    std::vector<std::string> values;
    EXPECT_TRUE(ReturnsWithoutAWriter(settings, [&] {
        values = ReadPracticeSettings(folder.path(), kPrivacyWindowSettings);
    }));
    // One empty string per key, the same shape as for a missing file, so callers can still index
    // the result.
    EXPECT_EQ(values, std::vector<std::string>(kPrivacyWindowSettings.size()));

    // Starts as true so that the check below passes only if the write ran and reported failure.
    bool written = true;
    const std::vector<std::string> typed(kPrivacyWindowSettings.size(), "Studio");
    EXPECT_TRUE(ReturnsWithoutAWriter(settings, [&] {
        written = WritePracticeSettings(folder.path(), kPrivacyWindowSettings, typed);
    }));
    EXPECT_FALSE(written);
    EXPECT_TRUE(std::filesystem::is_fifo(settings)) << "what the FIFO stands for is not ours to replace";
}

}  // namespace
}  // namespace brevano
