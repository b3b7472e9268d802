#include "core/record_file.h"

#include <algorithm>
#include <limits>
#include <system_error>
#include <thread>

namespace brevano {
namespace {

constexpr std::chrono::milliseconds kLockRetryPause{10};

// A writer first takes the writer's turn, through which every reader must pass to reach the
// access lock: readers that keep coming cannot keep a waiting writer out, it gets in as soon
// as the blocks being read are copied. A reader lets the turn go before it asks for access,
// holding it for one call only: where every lock call is a slow round trip (a network share),
// a few scanning readers would otherwise hold it nearly all the time and a writer would wait
// for seconds to find it free.
ArchiveStatus LockAccess(NativeFile& file, NativeFile::LockKind kind, std::chrono::milliseconds wait) {
    using LockByte = NativeFile::LockByte;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    const auto take = [&](LockByte byte) -> ArchiveStatus {
        for (;;) {
            switch (file.TryLock(kind, byte)) {
                case NativeFile::LockOutcome::Taken: return {};
                // A file that cannot be locked at all cannot be worked on safely.
                case NativeFile::LockOutcome::Failed: return ArchiveFailure::Open;
                case NativeFile::LockOutcome::HeldElsewhere:
                    if (std::chrono::steady_clock::now() >= deadline) return ArchiveFailure::Lock;
                    std::this_thread::sleep_for(kLockRetryPause);
            }
        }
    };
    if (ArchiveStatus turn = take(LockByte::WriterTurn); !turn) return turn;
    if (kind == NativeFile::LockKind::Shared) (void)file.Unlock(LockByte::WriterTurn);
    ArchiveStatus access = take(LockByte::Access);
    if (kind == NativeFile::LockKind::Exclusive) (void)file.Unlock(LockByte::WriterTurn);
    return access;
}

std::chrono::milliseconds Remaining(std::chrono::steady_clock::time_point deadline) {
    return std::max(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()),
                    std::chrono::milliseconds(0));
}

// Nothing written into such a file could survive: the restored archive is renamed over it.
bool CaughtBetweenRestoreMoves(const NativeFile& file, const std::filesystem::path& path) {
    if (file.Size().value_or(1) != 0) return false;
    std::error_code error;
    return std::filesystem::exists(path.parent_path() / kRestoreJournalName, error);
}

// Locks file, opened from path; when path names another file by the time the lock is held,
// opens that one and locks it instead, all within wait. On failure file may be gone.
ArchiveStatus LockNamedFile(std::optional<NativeFile>& file, const std::filesystem::path& path, NativeFile::Mode mode,
                            NativeFile::LockKind kind, std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (ArchiveStatus locked = LockAccess(*file, kind, Remaining(deadline)); !locked) return locked;
        if (file->IsAt(path)) return {};
        file.reset();  // its lock goes with it
        if (std::chrono::steady_clock::now() >= deadline) return ArchiveFailure::Lock;
        file = NativeFile::Open(path, mode);
        if (!file) return ArchiveFailure::Open;
    }
}

NativeFile::Mode ModeFor(ArchiveAccess access) {
    return access == ArchiveAccess::ReadExisting ? NativeFile::Mode::ReadExisting : NativeFile::Mode::OpenOrCreate;
}

}  // namespace

bool LockWithin(NativeFile& file, NativeFile::LockKind kind, std::chrono::milliseconds wait) {
    return LockAccess(file, kind, wait).ok();
}

ArchiveResult<NativeFile> OpenLocked(const std::filesystem::path& path, NativeFile::Mode mode,
                                     NativeFile::LockKind kind, std::chrono::milliseconds wait) {
    std::optional<NativeFile> file = NativeFile::Open(path, mode);
    if (!file) return ArchiveFailure::Open;
    if (ArchiveStatus locked = LockNamedFile(file, path, mode, kind, wait); !locked) return locked.failure();
    return *std::move(file);
}

std::string_view DescribeArchiveFailure(ArchiveFailure failure) {
    switch (failure) {
        case ArchiveFailure::Open: return "cannot open or create the file";
        case ArchiveFailure::Lock: return "the file is locked by another station";
        case ArchiveFailure::BadRecordNumber: return "no record with that number";
        case ArchiveFailure::Seek: return "cannot position in the file";
        case ArchiveFailure::Read: return "cannot read the file";
        case ArchiveFailure::Write: return "cannot write the file";
        case ArchiveFailure::Sync: return "cannot flush the file to disk";
        case ArchiveFailure::Close: return "cannot close the file";
    }
    return "unknown failure";
}

ArchiveResult<RecordFile> RecordFile::Open(const std::filesystem::path& path, std::size_t recordSize,
                                           ArchiveAccess access, std::chrono::milliseconds lockWait) {
    if (access == ArchiveAccess::Scan) {
        // Each read of a scan locks for itself, and checks the name then.
        std::optional<NativeFile> file = NativeFile::Open(path, ModeFor(access));
        if (!file) return ArchiveFailure::Open;
        return RecordFile(std::move(*file), path, recordSize, access, lockWait);
    }
    const auto kind = access == ArchiveAccess::Write ? NativeFile::LockKind::Exclusive : NativeFile::LockKind::Shared;
    const auto deadline = std::chrono::steady_clock::now() + lockWait;
    for (;;) {
        ArchiveResult<NativeFile> file = OpenLocked(path, ModeFor(access), kind, Remaining(deadline));
        if (!file) return file.failure();
        // A save waits for the restored archive rather than write where it would be lost.
        if (access != ArchiveAccess::Write || !CaughtBetweenRestoreMoves(*file, path))
            return RecordFile(std::move(*file), path, recordSize, access, lockWait);
        if (std::chrono::steady_clock::now() >= deadline) return ArchiveFailure::Lock;
        std::this_thread::sleep_for(kLockRetryPause);
    }
}

RecordFile::~RecordFile() { (void)Close(); }

template <typename T, typename Work>
ArchiveResult<T> RecordFile::WhileLocked(Work work) const {
    if (!file_) return ArchiveFailure::Seek;
    if (access_ != ArchiveAccess::Scan) return work();
    if (ArchiveStatus locked = LockNamedFile(file_, path_, ModeFor(access_), NativeFile::LockKind::Shared, lockWait_);
        !locked)
        return locked.failure();
    ArchiveResult<T> result = work();
    (void)file_->Unlock();  // closing the file releases it at the latest
    return result;
}

ArchiveResult<std::uint64_t> RecordFile::SizeHeld() const {
    const std::optional<std::uint64_t> size = file_->Size();
    if (!size) return ArchiveFailure::Seek;
    return *size;
}

ArchiveResult<std::int32_t> RecordFile::CountHeld() const {
    const ArchiveResult<std::uint64_t> size = SizeHeld();
    if (!size) return size.failure();
    const std::uint64_t records = *size / recordSize_;
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    return static_cast<std::int32_t>(records < kMax ? records : kMax);
}

ArchiveResult<std::int32_t> RecordFile::Count() const {
    return WhileLocked<std::int32_t>([&] { return CountHeld(); });
}

ArchiveResult<std::uint64_t> RecordFile::PartialTailBytes() const {
    return WhileLocked<std::uint64_t>([&]() -> ArchiveResult<std::uint64_t> {
        const ArchiveResult<std::uint64_t> size = SizeHeld();
        if (!size) return size.failure();
        return *size % recordSize_;
    });
}

ArchiveStatus RecordFile::CheckNumber(std::int32_t number, std::size_t records) const {
    const ArchiveResult<std::int32_t> count = CountHeld();
    if (!count) return count.failure();
    if (number < 1 || static_cast<std::int64_t>(number) - 1 + static_cast<std::int64_t>(records) > *count)
        return ArchiveFailure::BadRecordNumber;
    return {};
}

ArchiveStatus RecordFile::Read(std::int32_t number, std::span<char> record) const {
    return ReadRun(number, record);
}

ArchiveStatus RecordFile::ReadRun(std::int32_t first, std::span<char> buffer) const {
    if (buffer.size() % recordSize_ != 0) return ArchiveFailure::Read;
    return WhileLocked<std::monostate>([&]() -> ArchiveStatus {
        if (ArchiveStatus status = CheckNumber(first, buffer.size() / recordSize_); !status) return status;
        const std::uint64_t offset = static_cast<std::uint64_t>(first - 1) * recordSize_;
        if (!file_->ReadAt(offset, buffer)) return ArchiveFailure::Read;
        return {};
    });
}

ArchiveResult<RecordFile> RecordFile::ReopenForScan() const {
    if (!file_ || access_ != ArchiveAccess::Scan) return ArchiveFailure::Open;
    std::optional<NativeFile> again = file_->ReopenForReading();
    if (!again) return ArchiveFailure::Open;
    return RecordFile(std::move(*again), path_, recordSize_, ArchiveAccess::Scan, lockWait_);
}

ArchiveStatus RecordFile::Write(std::int32_t number, std::span<const char> record) {
    if (access_ != ArchiveAccess::Write || record.size() != recordSize_) return ArchiveFailure::Write;
    if (ArchiveStatus status = CheckNumber(number, 1); !status) return status;
    const std::uint64_t offset = static_cast<std::uint64_t>(number - 1) * recordSize_;
    std::string before(recordSize_, '\0');
    if (!file_->ReadAt(offset, before)) return ArchiveFailure::Read;
    written_ = true;
    if (!file_->WriteAt(offset, record)) {
        (void)file_->WriteAt(offset, before);
        return ArchiveFailure::Write;
    }
    overwritten_.emplace_back(offset, std::move(before));
    return {};
}

ArchiveResult<std::int32_t> RecordFile::Append(std::span<const char> records) {
    if (access_ != ArchiveAccess::Write || records.empty() || records.size() % recordSize_ != 0)
        return ArchiveFailure::Write;
    const ArchiveResult<std::int32_t> count = CountHeld();
    if (!count) return count.failure();
    const std::uint64_t added = records.size() / recordSize_;
    if (*count + added > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
        return ArchiveFailure::Write;
    written_ = true;
    const std::uint64_t offset = static_cast<std::uint64_t>(*count) * recordSize_;
    if (!sizeBeforeAppends_) sizeBeforeAppends_ = offset;
    if (!file_->WriteAt(offset, records)) {
        (void)file_->Truncate(offset);
        return ArchiveFailure::Write;
    }
    return *count + 1;
}

void RecordFile::Undo() {
    for (auto it = overwritten_.rbegin(); it != overwritten_.rend(); ++it) (void)file_->WriteAt(it->first, it->second);
    if (sizeBeforeAppends_) (void)file_->Truncate(*sizeBeforeAppends_);
    (void)file_->Sync();
}

ArchiveStatus RecordFile::Close() {
    if (!file_) return {};
    const bool synced = !written_ || file_->Sync();
    if (!synced) Undo();
    std::optional<NativeFile> file = std::move(file_);
    file_.reset();
    const bool closed = file->Close();  // releases the lock with the file
    if (!synced) return ArchiveFailure::Sync;
    if (!closed) return ArchiveFailure::Close;
    return {};
}

}  // namespace brevano
