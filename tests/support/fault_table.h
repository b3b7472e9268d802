// Runs an operation with each write (buffer flushes included), sync and rename of the file
// layer made to fail in turn, and checks each time that the failure was reported, no success
// was, and the folder's files hold what they held before.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "core/file_faults.h"
#include "support/temp_folder.h"

namespace brevano::test {

// What an operation told the person, or its caller where it has no message.
struct FaultOutcome {
    bool failureReported;
    bool successReported;
};

// run calls arm just before its action, once everything before the action is ready.
using ArmFaults = std::function<void()>;
struct FaultedOperation {
    const char* name;
    std::function<void(const std::filesystem::path& folder)> prepare;
    std::function<FaultOutcome(const std::filesystem::path& folder, const ArmFaults& arm)> run;
};

// Every file and folder below folder (folders ending in '/', without contents).
inline std::map<std::string, std::string> FilesIn(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder).generic_string();
        if (entry.is_directory()) {
            files[name + "/"];
        } else {
            files[name] = ReadBytes(entry.path());
        }
    }
    return files;
}

// The row of the fault table: for each step, the sound outcomes of the failures injected.
inline std::string FaultTableRow(const FaultedOperation& operation) {
    using file_faults::Step;
    std::map<Step, int> reached;
    {
        TempFolder folder;
        operation.prepare(folder.path());
        const FaultOutcome outcome = operation.run(folder.path(), file_faults::Count);
        for (const Step step : file_faults::kSteps) reached[step] = file_faults::Reached(step);
        file_faults::Disarm();
        EXPECT_TRUE(outcome.successReported && !outcome.failureReported) << operation.name << " without faults";
    }
    std::ostringstream row;
    row << operation.name;
    for (const Step step : file_faults::kSteps) {
        int sound = 0;
        for (int occurrence = 1; occurrence <= reached[step]; ++occurrence) {
            TempFolder folder;
            operation.prepare(folder.path());
            const auto before = FilesIn(folder.path());
            const FaultOutcome outcome = operation.run(folder.path(), [&] { file_faults::Arm(step, occurrence); });
            file_faults::Disarm();
            const bool intact = FilesIn(folder.path()) == before;
            const std::string where = std::string(operation.name) + ", " + std::string(Name(step)) + " " +
                                      std::to_string(occurrence) + " failing";
            EXPECT_TRUE(outcome.failureReported) << where;
            EXPECT_FALSE(outcome.successReported) << where;
            EXPECT_TRUE(intact) << where;
            sound += outcome.failureReported && !outcome.successReported && intact;
        }
        row << " | " << Name(step) << " " << sound << "/" << reached[step];
    }
    return row.str();
}

}  // namespace brevano::test
