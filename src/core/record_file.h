// A file of fixed-size records with no header, shared by several stations.
//
// Every action opens the file, works and closes it. While open, the file holds a lock on a
// byte beyond any data: shared for reading, exclusive for writing, so an append computes its
// position from a size no other station can change under it, and what it wrote reaches
// stable storage before another station may look.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>

#include "core/archive_result.h"
#include "core/native_file.h"

namespace brevano {

enum class ArchiveAccess { Read, Write };

inline constexpr std::chrono::milliseconds kDefaultLockWait{5000};

// Takes the archive lock of an open file, retrying until wait has passed.
bool LockWithin(NativeFile& file, NativeFile::LockKind kind, std::chrono::milliseconds wait = kDefaultLockWait);

class RecordFile {
public:
    // Creates the file empty when it does not exist. Read access still opens for writing,
    // so a file that cannot be written cannot be read either.
    static ArchiveResult<RecordFile> Open(const std::filesystem::path& path, std::size_t recordSize,
                                          ArchiveAccess access,
                                          std::chrono::milliseconds lockWait = kDefaultLockWait);

    RecordFile(RecordFile&&) noexcept = default;
    RecordFile& operator=(RecordFile&&) noexcept = default;
    ~RecordFile();

    // Whole records only: a partial tail is not counted.
    ArchiveResult<std::int32_t> Count() const;
    // Bytes after the last whole record.
    ArchiveResult<std::uint64_t> PartialTailBytes() const;

    // Record numbers count from 1.
    ArchiveStatus Read(std::int32_t number, std::span<char> record) const;
    // Reads records first, first + 1, ... into buffer (a whole number of records).
    ArchiveStatus ReadRun(std::int32_t first, std::span<char> buffer) const;
    ArchiveStatus Write(std::int32_t number, std::span<const char> record);
    // Writes after the last whole record, over any partial tail; yields the new number.
    ArchiveResult<std::int32_t> Append(std::span<const char> record);

    // Flushes what was written, releases the lock and closes.
    ArchiveStatus Close();

private:
    RecordFile(NativeFile file, std::size_t recordSize, ArchiveAccess access)
        : file_(std::move(file)), recordSize_(recordSize), access_(access) {}
    ArchiveStatus CheckNumber(std::int32_t number, std::size_t records) const;

    std::optional<NativeFile> file_;
    std::size_t recordSize_;
    ArchiveAccess access_;
    bool written_ = false;
};

}  // namespace brevano
