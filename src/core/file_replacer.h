// Produces a whole file safely: the bytes go to a temporary file beside the target, which is
// flushed and renamed over the target only when complete. A failure never leaves a
// half-written target and never destroys the previous one. The replaced file keeps what its
// owner set: a symbolic link is followed to the file it names, the permission bits stay, and a
// file marked read-only is refused, as a plain write would refuse it.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/byte_sink.h"
#include "core/native_file.h"

namespace brevano {

class FileReplacer final : public ByteSink {
public:
    explicit FileReplacer(const std::filesystem::path& target);
    ~FileReplacer() override;
    FileReplacer(const FileReplacer&) = delete;
    FileReplacer& operator=(const FileReplacer&) = delete;

    bool Write(std::string_view bytes) override;
    // Writes over bytes already written (a header patched once its sizes are known), or
    // further on; Write then goes on after the furthest byte.
    bool WriteAt(std::uint64_t offset, std::string_view bytes);
    // Bytes written so far.
    std::uint64_t Size() const { return written_ + pending_.size(); }
    // Where the bytes are until Commit, for reading them back before they count.
    const std::filesystem::path& TemporaryPath() const { return temporary_; }
    bool Flush();
    // Makes the written bytes the target's contents; false leaves the target as it was.
    bool Commit();

private:
    bool KeepTargetPermissions();
    void Discard();

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    std::optional<NativeFile> file_;
    std::string pending_;
    std::uint64_t written_ = 0;
    bool failed_ = false;
};

// Whether name is one a FileReplacer gives its temporary files.
bool IsReplacerTemporaryName(const std::filesystem::path& name);

// Removes from folder the temporary files that a FileReplacer left behind when its program
// stopped midway (older than an hour, so a station still writing keeps its own).
void RemoveStaleTemporaries(const std::filesystem::path& folder);

// Whether new files can be written in folder: a temporary file is made there and removed again
// (a write-protected folder, a read-only disk or share, a folder that is missing all say no).
bool FolderTakesNewFiles(const std::filesystem::path& folder);

// Writes bytes as the whole new contents of target.
bool ReplaceFileContents(const std::filesystem::path& target, std::string_view bytes);

// What a change makes of a file's contents (nothing when it does not exist); nothing leaves
// the file as it is.
using ContentsChange = std::function<std::optional<std::string>(const std::optional<std::string>& current)>;

// The file whose exclusive lock every change of the program folder's settings and password
// files holds from its reading to its replacing, and a restore while it exchanges them.
std::filesystem::path SettingsLockPath(const std::filesystem::path& programFolder);

// Replaces target with what change makes of its current contents, under the exclusive lock
// of lockFile, so no change is lost to another made at the same time. A file that exists but
// cannot be read is left alone (false): rewriting it would lose what it holds.
bool ChangeFileContents(const std::filesystem::path& target, const std::filesystem::path& lockFile,
                        const ContentsChange& change);

// Copies source over target through a temporary file, so the old target survives a failed
// copy and a file copied onto itself stays whole.
bool CopyFileReplacing(const std::filesystem::path& source, const std::filesystem::path& target);

// The whole contents of a file; nothing when it does not exist or cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

}  // namespace brevano
