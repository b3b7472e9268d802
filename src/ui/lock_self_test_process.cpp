#include "ui/lock_self_test_process.h"

#include <QProcess>
#include <system_error>

#include "core/lock_self_test.h"
#include "core/native_file.h"
#include "core/utf8_path.h"
#include "ui/qt_text.h"

namespace brevano {
namespace {

// Only a holder that is broken ever waits this out; a working one answers at once.
constexpr int kHolderWaitMs = 5000;

}  // namespace

bool LocksHoldIn(const std::filesystem::path& folder, const QString& holder, const QStringList& arguments) {
    const std::filesystem::path file = LockTestFile(folder);
    if (!NativeFile::Open(file, NativeFile::Mode::CreateNew)) return true;
    QProcess process;
    process.start(holder, QStringList(arguments) << ToQString(PathToUtf8(file)));
    bool hold = true;
    if (process.waitForStarted(kHolderWaitMs) && process.waitForReadyRead(kHolderWaitMs)) {
        const QByteArray held(kLockHeldReply.data(), static_cast<qsizetype>(kLockHeldReply.size()));
        const bool holderHasIt = process.readAll().trimmed() == held;
        hold = holderHasIt && LockSeenAsHeld(file).value_or(true);
    }
    process.closeWriteChannel();  // the holder lets go when its input ends
    if (!process.waitForFinished(kHolderWaitMs)) {
        process.kill();
        process.waitForFinished();
    }
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    return hold;
}

}  // namespace brevano
