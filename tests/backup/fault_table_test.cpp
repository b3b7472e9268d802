// A copy made and a copy restored with every write, sync and rename failing in turn: the
// failure is reported and the program folder and the older copies stay as they were.
#include <gtest/gtest.h>

#include <iostream>

#include "backup/backup.h"
#include "backup_fixture.h"
#include "support/fault_table.h"

namespace brevano {
namespace {

using test::ArmFaults;
using test::FaultOutcome;

// Inside the folder the table compares: the program folder and the folder of the copies.
std::filesystem::path Program(const std::filesystem::path& folder) { return folder / "Brevano"; }
std::filesystem::path Copy(const std::filesystem::path& folder) { return folder / "copie" / "copia.zip"; }

void PrepareCopy(const std::filesystem::path& folder) {
    std::filesystem::create_directories(Program(folder));
    std::filesystem::create_directories(Copy(folder).parent_path());
    test::FillProgramFolder(Program(folder));
    ASSERT_TRUE(CreateBackup(Program(folder), Copy(folder), test::kMorning, test::kStation));
    test::FillProgramFolder(Program(folder), 1);
}

template <typename Result>
FaultOutcome OutcomeOf(const Result& result) {
    return {!result, static_cast<bool>(result)};
}

TEST(BackupFaultTable, CopiesAndRestoresReportEveryFailingStepAndKeepTheData) {
    const test::FaultedOperation operations[] = {
        {"backup created over an older copy", PrepareCopy,
         [](const auto& folder, const ArmFaults& arm) {
             arm();
             return OutcomeOf(CreateBackup(Program(folder), Copy(folder), test::kMorning, test::kStation));
         }},
        {"backup restored", PrepareCopy,
         [](const auto& folder, const ArmFaults& arm) {
             arm();
             return OutcomeOf(RestoreBackup(Copy(folder), Program(folder), test::kMorning));
         }},
    };
    for (const auto& operation : operations) std::cout << test::FaultTableRow(operation) << "\n";
}

}  // namespace
}  // namespace brevano
