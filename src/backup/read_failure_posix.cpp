/*
 * Opens the file again, checks its kind and reads one byte, reporting the first step that fails.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "backup/read_failure.h"

namespace brevano {

std::string WhyUnreadable(const std::filesystem::path& file) {
    int fd;
    do {
        // O_NONBLOCK keeps the open from waiting for a writer when the name is a FIFO.
        fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) return std::strerror(errno);
    std::string reason = "it changed while it was copied";
    struct stat info {};
    char byte;
    if (::fstat(fd, &info) != 0) {
        reason = std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        reason = "not a regular file";
    } else if (::pread(fd, &byte, 1, 0) < 0) {
        reason = std::strerror(errno);
    }
    ::close(fd);
    return reason;
}

}  // namespace brevano
