#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

#include "core/file_faults.h"
#include "core/native_file.h"

namespace brevano {
namespace {

constexpr off_t kLockOffset = off_t{1} << 40;

int Fd(std::intptr_t handle) { return static_cast<int>(handle); }

NativeFile::LockOutcome SetLock(std::intptr_t handle, short type, NativeFile::LockByte byte) {
    // Open-file-description locks belong to this open, not to the process, so closing some
    // other descriptor of the same file elsewhere in the process cannot drop them.
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = kLockOffset + (byte == NativeFile::LockByte::WriterTurn ? 1 : 0);
    lock.l_len = 1;
    if (::fcntl(Fd(handle), F_OFD_SETLK, &lock) == 0) return NativeFile::LockOutcome::Taken;
    return errno == EAGAIN || errno == EACCES ? NativeFile::LockOutcome::HeldElsewhere : NativeFile::LockOutcome::Failed;
}

}  // namespace

std::optional<NativeFile> NativeFile::Open(const std::filesystem::path& path, Mode mode) {
    // Non-blocking, so a FIFO or a device put in a file's place cannot hang the open; only
    // a regular file is kept.
    int flags = (mode == Mode::ReadExisting ? O_RDONLY : O_RDWR) | O_CLOEXEC | O_NONBLOCK;
    if (mode == Mode::OpenOrCreate) flags |= O_CREAT;
    if (mode == Mode::CreateNew) flags |= O_CREAT | O_EXCL;
    int fd;
    do {
        fd = ::open(path.c_str(), flags, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return std::nullopt;
    NativeFile file(fd);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return file;
}

std::optional<NativeFile> NativeFile::ReopenForReading() const {
    // Through the process's own view of the descriptor: the same file, a new open.
    const std::string self = "/proc/self/fd/" + std::to_string(Fd(handle_));
    int fd;
    do {
        fd = ::open(self.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return std::nullopt;
    return NativeFile(fd);
}

bool NativeFile::IsAt(const std::filesystem::path& path) const {
    struct stat opened {};
    struct stat named {};
    return ::fstat(Fd(handle_), &opened) == 0 && ::stat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

std::optional<NativeFile> NativeFile::OpenScratch() {
    std::error_code error;
    std::string name = (std::filesystem::temp_directory_path(error) / "brevano-XXXXXX").string();
    if (error) return std::nullopt;
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return std::nullopt;
    ::unlink(name.c_str());  // the open descriptor keeps the data; nothing is left behind
    return NativeFile(fd);
}

NativeFile::NativeFile(NativeFile&& other) noexcept : handle_(other.handle_) { other.handle_ = kClosed; }

NativeFile& NativeFile::operator=(NativeFile&& other) noexcept {
    if (this != &other) {
        Close();
        handle_ = other.handle_;
        other.handle_ = kClosed;
    }
    return *this;
}

NativeFile::~NativeFile() { Close(); }

NativeFile::LockOutcome NativeFile::TryLock(LockKind kind, LockByte byte) {
    return SetLock(handle_, kind == LockKind::Shared ? F_RDLCK : F_WRLCK, byte);
}

bool NativeFile::Unlock(LockByte byte) { return SetLock(handle_, F_UNLCK, byte) == LockOutcome::Taken; }

std::optional<std::uint64_t> NativeFile::Size() const {
    struct stat info {};
    if (::fstat(Fd(handle_), &info) != 0) return std::nullopt;
    return static_cast<std::uint64_t>(info.st_size);
}

bool NativeFile::ReadAt(std::uint64_t offset, std::span<char> buffer) const {
    if (file_faults::Fails(file_faults::Step::Read)) return false;
    std::size_t done = 0;
    while (done < buffer.size()) {
        const ssize_t n = ::pread(Fd(handle_), buffer.data() + done, buffer.size() - done,
                                  static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool NativeFile::WriteAt(std::uint64_t offset, std::span<const char> bytes) {
    // An injected failure stops half-way, as on a disk that fills up.
    const bool failing = file_faults::Fails(file_faults::Step::Write);
    const std::size_t total = failing ? bytes.size() / 2 : bytes.size();
    std::size_t done = 0;
    while (done < total) {
        const ssize_t n =
            ::pwrite(Fd(handle_), bytes.data() + done, total - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return !failing;
}

bool NativeFile::Truncate(std::uint64_t size) { return ::ftruncate(Fd(handle_), static_cast<off_t>(size)) == 0; }

bool NativeFile::Sync() { return !file_faults::Fails(file_faults::Step::Sync) && ::fsync(Fd(handle_)) == 0; }

bool NativeFile::Close() {
    if (handle_ == kClosed) return true;
    const int fd = Fd(handle_);
    handle_ = kClosed;
    // Closing releases the open's locks; POSIX leaves the descriptor closed even on EINTR.
    return ::close(fd) == 0 || errno == EINTR;
}

bool ReplaceFileByRename(const std::filesystem::path& source, const std::filesystem::path& target) {
    return !file_faults::Fails(file_faults::Step::Rename) && std::rename(source.c_str(), target.c_str()) == 0;
}

std::uint64_t CurrentProcessId() { return static_cast<std::uint64_t>(::getpid()); }

}  // namespace brevano
