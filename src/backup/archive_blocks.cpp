/*
 * Hands out an archive in consecutive blocks up to a length fixed at opening. Open measures the
 * file under a lock and releases it; the reader then keeps the file handle, one reusable buffer
 * and an offset, and Next locks, reads at that offset and unlocks. Failures come back as archive
 * locked or read failed, with the path.
 */
#include "backup/archive_blocks.h"

#include <algorithm>

#include "backup/read_failure.h"
#include "core/read_ahead.h"
#include "core/record_file.h"
#include "core/utf8_path.h"

namespace brevano {
namespace {

BackupFailure Locked(const std::filesystem::path& path) { return {BackupProblem::ArchiveLocked, PathToUtf8(path), {}}; }

BackupFailure Unreadable(const std::filesystem::path& path) {
    return {BackupProblem::ReadFailed, PathToUtf8(path), WhyUnreadable(path)};
}

}  // namespace

ArchiveBlocks::ArchiveBlocks(NativeFile file, std::filesystem::path path, std::size_t recordSize, std::uint64_t size)
    : file_(std::move(file)),
      path_(std::move(path)),
      size_(size),
      block_(static_cast<std::size_t>(RecordsPerBlock(recordSize)) * recordSize, '\0') {}

BackupResult<ArchiveBlocks> ArchiveBlocks::Open(const std::filesystem::path& path, std::size_t recordSize) {
    // Checked to be the file the name leads to once locked: not one a restore moved aside.
    ArchiveResult<NativeFile> file = OpenLocked(path, NativeFile::Mode::ReadExisting, NativeFile::LockKind::Shared);
    if (!file) return file.failure() == ArchiveFailure::Lock ? Locked(path) : Unreadable(path);
    const std::optional<std::uint64_t> size = file->Size();
    (void)file->Unlock();
    if (!size) return Unreadable(path);
    // recordSize must not be zero. With 100-byte records, a size of 1050 gives 1000.
    const std::uint64_t whole = *size - *size % recordSize;
    return ArchiveBlocks(std::move(*file), path, recordSize, whole);
}

BackupResult<std::string_view> ArchiveBlocks::Next() {
    const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(block_.size(), size_ - offset_));
    if (count == 0) return std::string_view();
    if (!LockWithin(file_, NativeFile::LockKind::Shared)) return Locked(path_);
    const bool read = file_.ReadAt(offset_, {block_.data(), count});
    (void)file_.Unlock();
    if (!read) return Unreadable(path_);
    // Moved only after a successful read, so a call that failed can be repeated for the same
    // block.
    offset_ += count;
    return std::string_view(block_.data(), count);
}

}  // namespace brevano
