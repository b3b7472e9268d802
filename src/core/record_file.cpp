#include "core/record_file.h"

#include <limits>
#include <thread>

namespace brevano {
namespace {

constexpr std::chrono::milliseconds kLockRetryPause{10};

}  // namespace

bool LockWithin(NativeFile& file, NativeFile::LockKind kind, std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (!file.TryLock(kind)) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(kLockRetryPause);
    }
    return true;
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
    std::optional<NativeFile> file = NativeFile::Open(path, NativeFile::Mode::OpenOrCreate);
    if (!file) return ArchiveFailure::Open;
    const auto kind =
        access == ArchiveAccess::Read ? NativeFile::LockKind::Shared : NativeFile::LockKind::Exclusive;
    if (!LockWithin(*file, kind, lockWait)) return ArchiveFailure::Lock;
    return RecordFile(std::move(*file), recordSize, access);
}

RecordFile::~RecordFile() { (void)Close(); }

ArchiveResult<std::int32_t> RecordFile::Count() const {
    if (!file_) return ArchiveFailure::Seek;
    const std::optional<std::uint64_t> size = file_->Size();
    if (!size) return ArchiveFailure::Seek;
    const std::uint64_t records = *size / recordSize_;
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    return static_cast<std::int32_t>(records < kMax ? records : kMax);
}

ArchiveResult<std::uint64_t> RecordFile::PartialTailBytes() const {
    if (!file_) return ArchiveFailure::Seek;
    const std::optional<std::uint64_t> size = file_->Size();
    if (!size) return ArchiveFailure::Seek;
    return *size % recordSize_;
}

ArchiveStatus RecordFile::CheckNumber(std::int32_t number, std::size_t records) const {
    const ArchiveResult<std::int32_t> count = Count();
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
    if (ArchiveStatus status = CheckNumber(first, buffer.size() / recordSize_); !status) return status;
    const std::uint64_t offset = static_cast<std::uint64_t>(first - 1) * recordSize_;
    if (!file_->ReadAt(offset, buffer)) return ArchiveFailure::Read;
    return {};
}

ArchiveStatus RecordFile::Write(std::int32_t number, std::span<const char> record) {
    if (access_ != ArchiveAccess::Write || record.size() != recordSize_) return ArchiveFailure::Write;
    if (ArchiveStatus status = CheckNumber(number, 1); !status) return status;
    written_ = true;
    const std::uint64_t offset = static_cast<std::uint64_t>(number - 1) * recordSize_;
    if (!file_->WriteAt(offset, record)) return ArchiveFailure::Write;
    return {};
}

ArchiveResult<std::int32_t> RecordFile::Append(std::span<const char> record) {
    if (access_ != ArchiveAccess::Write || record.size() != recordSize_) return ArchiveFailure::Write;
    const ArchiveResult<std::int32_t> count = Count();
    if (!count) return count.failure();
    if (*count == std::numeric_limits<std::int32_t>::max()) return ArchiveFailure::Write;
    written_ = true;
    const std::uint64_t offset = static_cast<std::uint64_t>(*count) * recordSize_;
    if (!file_->WriteAt(offset, record)) return ArchiveFailure::Write;
    return *count + 1;
}

ArchiveStatus RecordFile::Close() {
    if (!file_) return {};
    std::optional<NativeFile> file = std::move(file_);
    file_.reset();
    const bool synced = !written_ || file->Sync();
    const bool closed = file->Close();  // releases the lock with the file
    if (!synced) return ArchiveFailure::Sync;
    if (!closed) return ArchiveFailure::Close;
    return {};
}

}  // namespace brevano
