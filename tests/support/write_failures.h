// Ways to make the file system refuse a write for real, also when the tests run as root.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>

namespace brevano::test {

// While alive, writing file beyond maxBytes fails, and so does replacing it with new contents
// of more than maxBytes.
//   POSIX: the process's file size limit, as on a full disk. It holds for every file, so a
//   replacement already fails while its temporary file is written.
//   Windows has no such limit: another handle holds file open and lets others only read it, as
//   a spreadsheet program does with the workbook it shows. Opening file for writing and
//   replacing it fail; a handle opened before keeps writing (see kRefusalStopsOpenFiles).
class WriteRefusal {
public:
    WriteRefusal(const std::filesystem::path& file, std::uint64_t maxBytes);
    ~WriteRefusal();
    WriteRefusal(const WriteRefusal&) = delete;
    WriteRefusal& operator=(const WriteRefusal&) = delete;

private:
    struct Held;
    std::unique_ptr<Held> held_;
};

// Whether a WriteRefusal also stops writes through a file that was open before it.
extern const bool kRefusalStopsOpenFiles;

// Runs body with folder write-protected; returns what body returned.
//   POSIX: in a child process without the rights of root, with folder read-only for it: no
//   file in it can be created or written.
//   Windows ignores the read-only attribute of folders: every file already in folder is held
//   open by another handle that lets others only read it, so none can be written or replaced;
//   new files can still be created (see kReadOnlyFolderRefusesNewFiles).
bool RunInReadOnlyFolder(const std::filesystem::path& folder, const std::function<bool()>& body);

// Whether RunInReadOnlyFolder also stops the creating of files in the folder.
extern const bool kReadOnlyFolderRefusesNewFiles;

}  // namespace brevano::test
