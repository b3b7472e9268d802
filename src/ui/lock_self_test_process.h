// The lock self-test run at start, with a second process that takes the lock.
#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>

namespace brevano {

// Whether locks hold in folder, with holder and its arguments (the file to lock is added last)
// as the other process. false only when they are seen not to hold: a test that cannot be run
// (a read-only folder, a holder that does not start or answer) says nothing against them.
bool LocksHoldIn(const std::filesystem::path& folder, const QString& holder, const QStringList& arguments);

}  // namespace brevano
