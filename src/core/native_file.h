// The one place where core talks to the operating system about files: opening, byte-range
// locks, positioned reads and writes, flushing to stable storage and replace-by-rename.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace brevano {

class NativeFile {
public:
    enum class Mode { OpenOrCreate, CreateNew, ReadExisting };
    enum class LockKind { Shared, Exclusive };
    // Two bytes far beyond any data: Access is held for an archive action's work; WriterTurn
    // is held by a writer while it waits, so new readers queue behind it.
    enum class LockByte { Access, WriterTurn };
    enum class LockOutcome { Taken, HeldElsewhere, Failed };

    // Read and write access but for ReadExisting; other processes may open the same file.
    // Only a regular file opens: a FIFO or a device in its place is refused without waiting.
    static std::optional<NativeFile> Open(const std::filesystem::path& path, Mode mode);
    // A nameless file in the system's temporary folder for scratch data, open for reading and
    // writing; it disappears when closed or when the process ends, even by a crash.
    static std::optional<NativeFile> OpenScratch();

    // A second opening of this same file for reading, even if its name has since been taken
    // by another file; its locks are its own, apart from this opening's.
    std::optional<NativeFile> ReopenForReading() const;

    // Whether path still names this very file, and not one put in its place since this
    // opening (a restore moves an archive aside and puts another under its name).
    bool IsAt(const std::filesystem::path& path) const;

    NativeFile(NativeFile&& other) noexcept;
    NativeFile& operator=(NativeFile&& other) noexcept;
    NativeFile(const NativeFile&) = delete;
    NativeFile& operator=(const NativeFile&) = delete;
    ~NativeFile();

    // Non-blocking lock of one byte far beyond any data, so a lock never stops another
    // station from reading records (Windows locks are mandatory).
    LockOutcome TryLock(LockKind kind, LockByte byte = LockByte::Access);
    bool Unlock(LockByte byte = LockByte::Access);

    std::optional<std::uint64_t> Size() const;
    // Both fail unless the whole span was transferred.
    bool ReadAt(std::uint64_t offset, std::span<char> buffer) const;
    bool WriteAt(std::uint64_t offset, std::span<const char> bytes);
    // Sets the size; bytes beyond it are dropped.
    bool Truncate(std::uint64_t size);
    bool Sync();
    bool Close();

private:
    explicit NativeFile(std::intptr_t handle) : handle_(handle) {}
    static constexpr std::intptr_t kClosed = -1;
    std::intptr_t handle_ = kClosed;
};

// Moves source over target in one step, replacing target if it exists.
bool ReplaceFileByRename(const std::filesystem::path& source, const std::filesystem::path& target);

// An identifier of this process, to keep temporary file names of stations apart.
std::uint64_t CurrentProcessId();

}  // namespace brevano
