// A file of fixed-size records with no header, shared by several stations.
//
// Every action opens the file, works and closes it. While it works, it holds a lock on a byte
// beyond any data: shared for reading, exclusive for writing, so an append computes its
// position from a size no other station can change under it, and what it wrote reaches
// stable storage before another station may look. A long scan holds the lock only while it
// copies a block of records, so a station that saves gets in between blocks.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/archive_result.h"
#include "core/native_file.h"

namespace brevano {

// Read: one short look, under the shared lock from open to close. Scan: a long reading; each
// Count, PartialTailBytes and ReadRun takes the shared lock for its own duration. Write:
// under the exclusive lock from open to close. ReadExisting: as Read, but opened for reading
// only and never created, for looking into a write-protected copy, where the program's own
// reading (which asks for writing too) would fail.
enum class ArchiveAccess { Read, Scan, Write, ReadExisting };

inline constexpr std::chrono::milliseconds kDefaultLockWait{5000};

// Lies beside the archives while a restore exchanges them: an archive found empty then may be
// one a station has just created in the moment between the old archive leaving and the
// restored one arriving, which the restored one will replace.
inline constexpr std::string_view kRestoreJournalName = "Ripristino_in_corso.txt";

// Opens path and takes its archive lock as every archive action does, behind a waiting
// writer, retrying until wait has passed. Once the lock is held, path must still name the
// file that was opened: one moved aside meanwhile (a restore puts another file in its place
// while it holds the lock) is let go, and the file now at path opened and locked instead,
// within the same wait.
ArchiveResult<NativeFile> OpenLocked(const std::filesystem::path& path, NativeFile::Mode mode,
                                     NativeFile::LockKind kind, std::chrono::milliseconds wait = kDefaultLockWait);

// Takes the archive lock again of a file opened with OpenLocked, for one more block of a
// reading that keeps to that file whatever has since taken its name.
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
    // A write that fails puts back what its record held before.
    ArchiveStatus Write(std::int32_t number, std::span<const char> record);
    // Writes one or more whole records in one go after the last whole record, over any
    // partial tail; yields the number of the first. An append that fails leaves the file
    // ending at the last whole record.
    ArchiveResult<std::int32_t> Append(std::span<const char> records);

    // A second opening of a scan's file, with locks of its own, for reading another part of
    // it at the same time.
    ArchiveResult<RecordFile> ReopenForScan() const;

    // Flushes what was written, releases the lock and closes. When the flush fails, every
    // write of this opening is undone first, so a save reported as failed is not half kept.
    ArchiveStatus Close();

private:
    RecordFile(NativeFile file, std::filesystem::path path, std::size_t recordSize, ArchiveAccess access,
               std::chrono::milliseconds lockWait)
        : file_(std::move(file)), path_(std::move(path)), recordSize_(recordSize), access_(access), lockWait_(lockWait) {}
    ArchiveResult<std::int32_t> CountHeld() const;
    ArchiveResult<std::uint64_t> SizeHeld() const;
    ArchiveStatus CheckNumber(std::int32_t number, std::size_t records) const;
    // Runs work under the shared lock when scanning; otherwise the lock is already held.
    template <typename T, typename Work>
    ArchiveResult<T> WhileLocked(Work work) const;

    void Undo();

    // Mutable: a scan locks and unlocks for each read, from one thread at a time (a long
    // scan's reading thread while it runs).
    mutable std::optional<NativeFile> file_;
    // A scan checks at each lock that the archive is still this file, and else goes on in the
    // file now under this name.
    std::filesystem::path path_;
    std::size_t recordSize_;
    ArchiveAccess access_;
    std::chrono::milliseconds lockWait_;
    bool written_ = false;
    // What the writes of this opening replaced: records overwritten, in order, and the size
    // before the first append.
    std::vector<std::pair<std::uint64_t, std::string>> overwritten_;
    std::optional<std::uint64_t> sizeBeforeAppends_;
};

}  // namespace brevano
