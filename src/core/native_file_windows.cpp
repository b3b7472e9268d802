/*
 * Implements NativeFile on Win32 handles, plus replace-by-rename and the process id. A handle is
 * kept as an integer, and the closed value -1 is the same bit pattern as INVALID_HANDLE_VALUE.
 * Reads, writes and locks each carry their own offset in an OVERLAPPED, so none of them depends on
 * a current file position. Moving, destroying and closing all go through Close, which drops both
 * lock bytes before the handle. Reading, writing, flushing and renaming first ask file_faults
 * whether to fail on purpose.
 */
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "core/file_faults.h"
#include "core/native_file.h"

namespace brevano {
namespace {

// 1 TiB into the file. Windows lets a range past the end of the file be locked, so the file does
// not grow for it.
constexpr std::uint64_t kLockOffset = std::uint64_t{1} << 40;
// ReadFile and WriteFile take a DWORD count.
constexpr std::size_t kMaxTransfer = std::size_t{1} << 30;

// With a pause of 20 ms between attempts, one second allows some 50 tries at most.
constexpr auto kReplaceWait = std::chrono::seconds(1);
constexpr auto kReplaceRetryPause = std::chrono::milliseconds(20);

HANDLE Native(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

// Splits a 64-bit offset into the two 32-bit halves Win32 takes: 1 << 40 becomes Offset 0 and
// OffsetHigh 256. The event handle stays null, as the handles here are opened for synchronous use.
OVERLAPPED At(std::uint64_t offset) {
    OVERLAPPED position{};
    position.Offset = static_cast<DWORD>(offset);
    position.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return position;
}

// Access is the byte at kLockOffset and WriterTurn the one right after it, so each can be locked
// without touching the other. Every station must compute the same offsets, or their locks would
// not meet.
std::uint64_t LockOffset(NativeFile::LockByte byte) {
    return kLockOffset + (byte == NativeFile::LockByte::WriterTurn ? 1 : 0);
}

// The volume serial number and the file index together tell one file from another; an index alone
// may occur on two volumes.
struct FileIdentity {
    DWORD volume = 0;
    DWORD indexHigh = 0;
    DWORD indexLow = 0;
    bool operator==(const FileIdentity&) const = default;
};

std::optional<FileIdentity> IdentityOf(HANDLE handle) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(handle, &info)) return std::nullopt;
    return FileIdentity{info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
}

}  // namespace

std::optional<NativeFile> NativeFile::Open(const std::filesystem::path& path, Mode mode) {
    const DWORD access = mode == Mode::ReadExisting ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
    const DWORD disposition = mode == Mode::OpenOrCreate ? OPEN_ALWAYS
                              : mode == Mode::CreateNew  ? CREATE_NEW
                                                         : OPEN_EXISTING;
    // Full sharing: other stations open the same archive at once; the locks keep them apart.
    const HANDLE handle = ::CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
    // Owned from here on, so the refusal below closes the handle through the destructor.
    NativeFile file(reinterpret_cast<std::intptr_t>(handle));
    // Only a file on disk: a pipe or a device (a console, "NUL") in a file's place is refused.
    if (::GetFileType(handle) != FILE_TYPE_DISK) return std::nullopt;
    return file;
}

std::optional<NativeFile> NativeFile::ReopenForReading() const {
    // Works from the handle and not from a path, so a rename in the meantime does not matter.
    // Sharing must admit the write access this opening may hold, or the call would fail.
    const HANDLE handle = ::ReOpenFile(Native(handle_), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, 0);
    if (handle == INVALID_HANDLE_VALUE) return std::nullopt;
    return NativeFile(reinterpret_cast<std::intptr_t>(handle));
}

bool NativeFile::IsAt(const std::filesystem::path& path) const {
    // Opened for no access at all, only to ask who it is: no sharing mode of another
    // opening stands in the way.
    const HANDLE named = ::CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (named == INVALID_HANDLE_VALUE) return false;
    const std::optional<FileIdentity> there = IdentityOf(named);
    ::CloseHandle(named);
    // This file is still open through handle_, so its index cannot have passed to another file
    // between the two queries. If either identity is unknown, the answer is false.
    const std::optional<FileIdentity> here = IdentityOf(Native(handle_));
    return here && there && *here == *there;
}

std::optional<NativeFile> NativeFile::OpenScratch() {
    wchar_t folder[MAX_PATH + 1];
    const DWORD length = ::GetTempPathW(MAX_PATH + 1, folder);
    // Zero means failure; a value above MAX_PATH is the size the buffer would have needed, with no
    // usable path in it.
    if (length == 0 || length > MAX_PATH) return std::nullopt;
    wchar_t name[MAX_PATH];
    if (::GetTempFileNameW(folder, L"brv", 0, name) == 0) return std::nullopt;  // creates it, with a free name
    // Opens the empty file just created, with no sharing, so nobody else can open it while it is
    // in use. The system deletes it when the handle closes, however the process ends.
    const HANDLE handle = ::CreateFileW(name, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                        FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    // Delete-on-close never took effect, so the file made by GetTempFileNameW has to be removed by
    // name.
    if (handle == INVALID_HANDLE_VALUE) {
        ::DeleteFileW(name);
        return std::nullopt;
    }
    return NativeFile(reinterpret_cast<std::intptr_t>(handle));
}

// The source is left at kClosed, so its destructor finds nothing to close.
NativeFile::NativeFile(NativeFile&& other) noexcept : handle_(other.handle_) { other.handle_ = kClosed; }

NativeFile& NativeFile::operator=(NativeFile&& other) noexcept {
    // Without this test a self-move would close the handle and then keep kClosed.
    if (this != &other) {
        Close();
        handle_ = other.handle_;
        other.handle_ = kClosed;
    }
    return *this;
}

NativeFile::~NativeFile() { Close(); }

NativeFile::LockOutcome NativeFile::TryLock(LockKind kind, LockByte byte) {
    OVERLAPPED position = At(LockOffset(byte));
    // Without LOCKFILE_FAIL_IMMEDIATELY the call would wait for the other holder; a request
    // without the exclusive flag is a shared one.
    const DWORD flags = LOCKFILE_FAIL_IMMEDIATELY | (kind == LockKind::Exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0);
    if (::LockFileEx(Native(handle_), flags, 0, 1, 0, &position)) return LockOutcome::Taken;
    const DWORD error = ::GetLastError();
    // Only these two errors mean that someone else has the byte. Anything else, such as a file
    // system without locks, is Failed, so callers can tell a busy file from a broken one.
    return error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING ? LockOutcome::HeldElsewhere
                                                                     : LockOutcome::Failed;
}

bool NativeFile::Unlock(LockByte byte) {
    OVERLAPPED position = At(LockOffset(byte));
    // False as well when this opening does not hold the byte.
    return ::UnlockFileEx(Native(handle_), 0, 1, 0, &position) != 0;
}

std::optional<std::uint64_t> NativeFile::Size() const {
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(Native(handle_), &size)) return std::nullopt;
    return static_cast<std::uint64_t>(size.QuadPart);
}

bool NativeFile::ReadAt(std::uint64_t offset, std::span<char> buffer) const {
    if (file_faults::Fails(file_faults::Step::Read)) return false;
    std::size_t done = 0;
    // A transfer may be cut into parts: 2.5 GiB goes as 1 GiB, 1 GiB and 512 MiB, each at offset +
    // done. Reaching the end of the file early gives false, with the buffer perhaps partly filled.
    // An empty buffer succeeds without a call.
    while (done < buffer.size()) {
        OVERLAPPED position = At(offset + done);
        const auto wanted = static_cast<DWORD>(std::min(buffer.size() - done, kMaxTransfer));
        DWORD n = 0;
        if (!::ReadFile(Native(handle_), buffer.data() + done, wanted, &n, &position) || n == 0) return false;
        done += n;
    }
    return true;
}

bool NativeFile::WriteAt(std::uint64_t offset, std::span<const char> bytes) {
    // An injected failure stops half-way, as on a disk that fills up.
    const bool failing = file_faults::Fails(file_faults::Step::Write);
    // With an injected failure, 100 bytes become 50 really written, and the result is still false.
    const std::size_t total = failing ? bytes.size() / 2 : bytes.size();
    std::size_t done = 0;
    while (done < total) {
        OVERLAPPED position = At(offset + done);
        const auto wanted = static_cast<DWORD>(std::min(total - done, kMaxTransfer));
        DWORD n = 0;
        if (!::WriteFile(Native(handle_), bytes.data() + done, wanted, &n, &position) || n == 0) return false;
        done += n;
    }
    return !failing;
}

// Sets the end of file directly, without moving a file position first; a size above the present
// one extends the file.
bool NativeFile::Truncate(std::uint64_t size) {
    FILE_END_OF_FILE_INFO end{};
    end.EndOfFile.QuadPart = static_cast<LONGLONG>(size);
    return ::SetFileInformationByHandle(Native(handle_), FileEndOfFileInfo, &end, sizeof(end)) != 0;
}

bool NativeFile::Sync() {
    return !file_faults::Fails(file_faults::Step::Sync) && ::FlushFileBuffers(Native(handle_)) != 0;
}

bool NativeFile::Close() {
    if (handle_ == kClosed) return true;
    const HANDLE handle = Native(handle_);
    // Cleared before the handle is released, so a second Close, or the destructor after an
    // explicit one, returns true and cannot close a handle value the system has since given to
    // something else.
    handle_ = kClosed;
    // Windows frees the locks of a closed handle only when it gets round to it; another
    // station must not wait for that. Failing when nothing is locked is harmless.
    for (const LockByte byte : {LockByte::Access, LockByte::WriterTurn}) {
        OVERLAPPED position = At(LockOffset(byte));
        ::UnlockFileEx(handle, 0, 1, 0, &position);
    }
    return ::CloseHandle(handle) != 0;
}

bool ReplaceFileByRename(const std::filesystem::path& source, const std::filesystem::path& target) {
    // Windows refuses to replace a file that is open, as it is for a moment while another
    // station reads it or a virus scanner looks at the new one: try again for a while.
    if (file_faults::Fails(file_faults::Step::Rename)) return false;
    // A steady clock, so a change of the system time neither shortens nor stretches the wait.
    const auto deadline = std::chrono::steady_clock::now() + kReplaceWait;
    for (;;) {
        // Write-through returns only once the move has reached the disk. Copying is not allowed
        // for, so source and target must be on the same volume.
        if (::MoveFileExW(source.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return true;
        const DWORD error = ::GetLastError();
        const bool busy = error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION;
        // Tested after an attempt, so at least one is always made. Errors other than the two busy
        // ones, such as a missing source, end the loop at once; a busy target can hold the calling
        // thread for about a second.
        if (!busy || std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(kReplaceRetryPause);
    }
}

std::uint64_t CurrentProcessId() { return ::GetCurrentProcessId(); }

}  // namespace brevano
