/*
 * Checks across two processes that a lock on a file is honoured: one takes the exclusive lock and
 * sits on it while the other asks for a shared one and expects to be refused.
 */
#include "core/lock_self_test.h"

#include <istream>
#include <limits>
#include <ostream>
#include <string>

#include "core/native_file.h"

namespace brevano {

void HoldLockUntilInputEnds(const std::filesystem::path& file, std::istream& in, std::ostream& out) {
    std::optional<NativeFile> opened = NativeFile::Open(file, NativeFile::Mode::OpenOrCreate);
    const bool held = opened && opened->TryLock(NativeFile::LockKind::Exclusive) == NativeFile::LockOutcome::Taken;
    // The flush matters: the reply must reach the other process before this one blocks on in.
    out << (held ? kLockHeldReply : std::string_view("not held")) << std::endl;
    in.ignore(std::numeric_limits<std::streamsize>::max());
}

std::optional<bool> LockSeenAsHeld(const std::filesystem::path& file) {
    std::optional<NativeFile> opened = NativeFile::Open(file, NativeFile::Mode::OpenOrCreate);
    if (!opened) return std::nullopt;
    // A shared request conflicts only with an exclusive lock. If it is granted, the lock goes when
    // opened is destroyed on return.
    return opened->TryLock(NativeFile::LockKind::Shared) == NativeFile::LockOutcome::HeldElsewhere;
}

std::filesystem::path LockTestFile(const std::filesystem::path& folder) {
    return folder / ("Brevano.prova-blocchi-" + std::to_string(CurrentProcessId()));
}

}  // namespace brevano
