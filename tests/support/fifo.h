// A FIFO put where the program expects a file, with nobody at its other end (POSIX only).
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <stdexcept>

namespace brevano::test {

inline void MakeFifo(const std::filesystem::path& path) {
    if (::mkfifo(path.c_str(), 0666) != 0) throw std::runtime_error("cannot make a FIFO");
}

// Runs body; false when it blocked on fifo, which is then opened for writing to let it end.
// The wait only tells a hang from an answer, it measures nothing.
inline bool ReturnsWithoutAWriter(const std::filesystem::path& fifo, const std::function<void()>& body) {
    std::future<void> done = std::async(std::launch::async, body);
    if (done.wait_for(std::chrono::seconds(30)) == std::future_status::ready) return true;
    const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
    done.wait();
    return false;
}

}  // namespace brevano::test
