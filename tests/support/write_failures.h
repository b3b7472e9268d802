// Ways to make the file system refuse a write for real, also when the tests run as root.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

namespace brevano::test {

// While alive, any write that would make a file larger than maxBytes fails (the process's
// file size limit), as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::uint64_t maxBytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    std::uint64_t previous_;
};

// Runs body in a child process without the rights of root, with folder made read-only for
// it; returns what body returned.
bool RunInReadOnlyFolder(const std::filesystem::path& folder, const std::function<bool()>& body);

}  // namespace brevano::test
