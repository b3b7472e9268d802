#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "core/native_file.h"

namespace brevano {
namespace {

constexpr off_t kLockOffset = off_t{1} << 40;

int Fd(std::intptr_t handle) { return static_cast<int>(handle); }

}  // namespace

std::optional<NativeFile> NativeFile::Open(const std::filesystem::path& path, Mode mode) {
    int flags = (mode == Mode::ReadExisting ? O_RDONLY : O_RDWR) | O_CLOEXEC;
    if (mode == Mode::OpenOrCreate) flags |= O_CREAT;
    if (mode == Mode::CreateNew) flags |= O_CREAT | O_EXCL;
    int fd;
    do {
        fd = ::open(path.c_str(), flags, 0666);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return std::nullopt;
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

bool NativeFile::TryLock(LockKind kind) {
    // Open-file-description locks belong to this open, not to the process, so closing some
    // other descriptor of the same file elsewhere in the process cannot drop them.
    struct flock lock {};
    lock.l_type = kind == LockKind::Shared ? F_RDLCK : F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = kLockOffset;
    lock.l_len = 1;
    return ::fcntl(Fd(handle_), F_OFD_SETLK, &lock) == 0;
}

bool NativeFile::Unlock() {
    struct flock lock {};
    lock.l_type = F_UNLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = kLockOffset;
    lock.l_len = 1;
    return ::fcntl(Fd(handle_), F_OFD_SETLK, &lock) == 0;
}

std::optional<std::uint64_t> NativeFile::Size() const {
    struct stat info {};
    if (::fstat(Fd(handle_), &info) != 0) return std::nullopt;
    return static_cast<std::uint64_t>(info.st_size);
}

bool NativeFile::ReadAt(std::uint64_t offset, std::span<char> buffer) const {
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
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(Fd(handle_), bytes.data() + done, bytes.size() - done,
                                   static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool NativeFile::Sync() { return ::fsync(Fd(handle_)) == 0; }

bool NativeFile::Close() {
    if (handle_ == kClosed) return true;
    const int fd = Fd(handle_);
    handle_ = kClosed;
    // Closing releases the open's locks; POSIX leaves the descriptor closed even on EINTR.
    return ::close(fd) == 0 || errno == EINTR;
}

bool ReplaceFileByRename(const std::filesystem::path& source, const std::filesystem::path& target) {
    return std::rename(source.c_str(), target.c_str()) == 0;
}

std::uint64_t CurrentProcessId() { return static_cast<std::uint64_t>(::getpid()); }

}  // namespace brevano
