// The lock self-test with real second processes: the program itself taking the lock, and
// stand-ins for file systems whose locks do not hold.
#include "ui/lock_self_test_process.h"

#include <gtest/gtest.h>

#include "core/lock_self_test.h"
#include "support/temp_folder.h"
#include "ui/qt_text.h"

namespace brevano {
namespace {

const QString kProgram = QStringLiteral(BREVANO_PROGRAM);
const QStringList kHolderArguments = {ToQString(kLockHolderArgument)};

TEST(LockSelfTest, TheProgramStartedAsHolderShowsThatLocksHold) {
    test::TempFolder folder;
    EXPECT_TRUE(LocksHoldIn(folder.path(), kProgram, kHolderArguments));
    EXPECT_TRUE(std::filesystem::is_empty(folder.path())) << "the file of the test is removed";
}

TEST(LockSelfTest, LocksDoNotHoldWhenTheOtherProcessLockIsNotSeen) {
    struct Case {
        const char* what;
        const char* holder;
    };
    // Through the shell's input the stand-in waits, as the real holder, until told to end.
    for (const Case& c : {Case{"granted but not kept, as some network file systems do", "echo held; cat >/dev/null"},
                          Case{"refused", "echo 'not held'; cat >/dev/null"}}) {
        test::TempFolder folder;
        EXPECT_FALSE(LocksHoldIn(folder.path(), QStringLiteral("/bin/sh"), {QStringLiteral("-c"), c.holder, "sh"}))
            << c.what;
        EXPECT_TRUE(std::filesystem::is_empty(folder.path())) << c.what;
    }
}

TEST(LockSelfTest, ATestThatCannotBeRunSaysNothingAgainstLocks) {
    test::TempFolder folder;
    EXPECT_TRUE(LocksHoldIn(folder.path(), QStringLiteral("/nonexistent/holder"), {}));
    EXPECT_TRUE(LocksHoldIn(folder / "manca", kProgram, kHolderArguments)) << "no file can be made there";
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
}  // namespace brevano
