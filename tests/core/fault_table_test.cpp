// The archives and the settings file with every write, sync and rename failing in turn: the
// caller hears of the failure and the files keep what they held.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "core/patient_archive.h"
#include "core/practice_settings.h"
#include "station_card.h"
#include "support/fault_table.h"

namespace brevano {
namespace {

using test::ArmFaults;
using test::FaultOutcome;

void StoreCards(const std::filesystem::path& folder) {
    auto archive = OpenPatientArchive(folder, ArchiveAccess::Write);
    ASSERT_TRUE(archive.ok());
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(AppendPatientRecord(*archive, test::StationCard(0, i)).ok());
    ASSERT_TRUE(ClosePatientArchive(*archive).ok());
}

// One opening of the archive, as a save makes it; an append when number is 0.
FaultOutcome Save(const std::filesystem::path& folder, const ArmFaults& arm, std::int32_t number) {
    auto archive = OpenPatientArchive(folder, ArchiveAccess::Write);
    if (!archive) return {true, false};
    arm();
    const TSchedaPaziente card = test::StationCard(1, number);
    const bool written = number == 0 ? AppendPatientRecord(*archive, card).ok()
                                     : WritePatientRecord(*archive, number, card).ok();
    const bool closed = ClosePatientArchive(*archive).ok();
    return {!written || !closed, written && closed};
}

std::vector<std::string> Settings(const char* value) {
    return std::vector<std::string>(kCertificateWindowSettings.size(), value);
}

FaultOutcome WriteSettings(const std::filesystem::path& folder, const ArmFaults& arm) {
    arm();
    const bool written = WritePracticeSettings(folder, kCertificateWindowSettings, Settings("Studio Verdi"));
    return {!written, written};
}

TEST(FaultTable, ArchivesAndSettingsReportEveryFailingStepAndKeepTheirData) {
    const test::FaultedOperation operations[] = {
        {"archive: card appended", StoreCards, [](const auto& folder, const ArmFaults& arm) { return Save(folder, arm, 0); }},
        {"archive: card rewritten", StoreCards, [](const auto& folder, const ArmFaults& arm) { return Save(folder, arm, 2); }},
        {"settings written",
         [](const auto& folder) {
             ASSERT_TRUE(WritePracticeSettings(folder, kCertificateWindowSettings, Settings("Studio Rossi")));
         },
         WriteSettings},
    };
    for (const auto& operation : operations) std::cout << test::FaultTableRow(operation) << "\n";
}

}  // namespace
}  // namespace brevano
