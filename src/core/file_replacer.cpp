/*
 * Writes a file's new contents to a temporary neighbour and renames it over the target, and builds
 * the copying, changing and probing of files on that. Bytes gather in pending_, Flush puts them at
 * written_, and Commit flushes, syncs, closes, copies the permissions and renames, in that order.
 * Once failed_ is set, later writes are refused and the target stays untouched. An object
 * destroyed without Commit removes its temporary file.
 */
#include "core/file_replacer.h"

#include "core/record_file.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <system_error>

namespace brevano {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kFlushThreshold = 64 * 1024;
constexpr auto kStaleAfter = std::chrono::hours(1);
// A chain of links longer than this is a loop.
constexpr int kMostLinks = 40;

// Short, so that a target whose own name is as long as the system allows still gets one, and
// recognisable, so that the leftovers of a crash can be found.
constexpr std::u8string_view kTemporaryPrefix = u8"~brevano-";
constexpr std::u8string_view kTemporarySuffix = u8".tmp";

constexpr std::u8string_view kSettingsLockName = u8"~brevano.lock";

constexpr fs::perms kAnyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

// Process number and counter keep names apart between running programs and between replacers of
// one program: process 4120 makes ~brevano-4120-0.tmp, then ~brevano-4120-1.tmp. The target's own
// folder keeps the rename within one file system.
fs::path TemporaryBeside(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    const std::string number = std::to_string(CurrentProcessId()) + "-" + std::to_string(counter++);
    std::u8string name(kTemporaryPrefix);
    name.append(number.begin(), number.end());
    name += kTemporarySuffix;
    return target.parent_path() / name;
}

// The file a chain of symbolic links ends at (which need not exist yet).
fs::path FollowLinks(fs::path path) {
    std::error_code error;
    for (int hop = 0; hop < kMostLinks && fs::is_symlink(fs::symlink_status(path, error)); ++hop) {
        const fs::path link = fs::read_symlink(path, error);
        if (error) break;
        // A relative link counts from the folder holding it: /a/x pointing to ../b/y becomes
        // /a/../b/y.
        path = link.is_absolute() ? link : path.parent_path() / link;
    }
    return path;
}

std::optional<fs::perms> PermissionsOf(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error || !fs::exists(status)) return std::nullopt;
    return status.permissions();
}

}  // namespace

// Links are followed first, so the temporary file lies beside the real file and the rename
// replaces that, not the link.
FileReplacer::FileReplacer(const std::filesystem::path& target) : target_(FollowLinks(target)) {
    const std::optional<fs::perms> existing = PermissionsOf(target_);
    // Asked explicitly because on POSIX systems a rename needs rights on the folder, not on the
    // file it replaces.
    if (existing && (*existing & kAnyWrite) == fs::perms::none) {
        failed_ = true;
        return;
    }
    // A leftover of a crashed station may hold a name: try a few.
    for (int attempt = 0; attempt < 8 && !file_; ++attempt) {
        temporary_ = TemporaryBeside(target_);
        file_ = NativeFile::Open(temporary_, NativeFile::Mode::CreateNew);
    }
    // The name may belong to someone else's file; left here, Discard would delete it.
    if (!file_) temporary_.clear();
    failed_ = !file_;
}

FileReplacer::~FileReplacer() { Discard(); }

bool FileReplacer::Write(std::string_view bytes) {
    if (failed_) return false;
    pending_.append(bytes);
    // True may mean merely buffered: a disk failure can show up later, in Flush or Commit.
    return pending_.size() < kFlushThreshold || Flush();
}

bool FileReplacer::WriteAt(std::uint64_t offset, std::string_view bytes) {
    // Buffered bytes go out first, so the patch lands over them and not the other way round.
    if (!Flush()) return false;
    failed_ = !file_->WriteAt(offset, bytes);
    // With 100 bytes written, patching 10 at offset 0 leaves written_ at 100; writing 10 at 200
    // moves it to 210.
    written_ = std::max(written_, offset + bytes.size());
    return !failed_;
}

bool FileReplacer::Flush() {
    if (!failed_ && !pending_.empty()) {
        failed_ = !file_->WriteAt(written_, pending_);
        written_ += pending_.size();
        pending_.clear();
    }
    return !failed_;
}

bool FileReplacer::Commit() {
    // Synced before the rename, so the target's name is not given to bytes still waiting for the
    // disk. Closed as well, since Windows may refuse to rename an open file.
    if (!Flush() || !file_->Sync() || !file_->Close()) {
        Discard();
        return false;
    }
    file_.reset();
    // Permissions are set before the rename, so the new file does not appear under the target's
    // name with different ones.
    if (!KeepTargetPermissions() || !ReplaceFileByRename(temporary_, target_)) {
        Discard();
        return false;
    }
    // Nothing is left for the destructor to remove. The object is spent now: file_ is empty, so no
    // more writes or commits.
    temporary_.clear();
    return true;
}

bool FileReplacer::KeepTargetPermissions() {
    const std::optional<fs::perms> existing = PermissionsOf(target_);
    // A new target has no permissions to carry over, which is no failure.
    if (!existing) return true;
    std::error_code error;
    fs::permissions(temporary_, *existing, error);
    return !error;
}

void FileReplacer::Discard() {
    failed_ = true;
    // Closed before the removal, which Windows may refuse for an open file.
    file_.reset();
    if (!temporary_.empty()) {
        std::error_code ignored;
        std::filesystem::remove(temporary_, ignored);
        temporary_.clear();
    }
}

bool IsReplacerTemporaryName(const std::filesystem::path& name) {
    const std::u8string text = name.filename().u8string();
    return text.starts_with(kTemporaryPrefix) && text.ends_with(kTemporarySuffix);
}

void RemoveStaleTemporaries(const std::filesystem::path& folder) {
    std::error_code error;
    const auto staleBefore = fs::file_time_type::clock::now() - kStaleAfter;
    for (fs::directory_iterator entry(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        std::error_code ignored;
        if (!IsReplacerTemporaryName(entry->path()) || !entry->is_regular_file(ignored)) continue;
        const auto written = entry->last_write_time(ignored);
        // On failure last_write_time gives the earliest possible time, which would pass for stale;
        // hence the error is checked first.
        if (!ignored && written < staleBefore) fs::remove(entry->path(), ignored);
    }
}

bool FolderTakesNewFiles(const std::filesystem::path& folder) {
    FileReplacer probe(folder / u8"Brevano.prova");
    // One byte stays below the flush threshold, so Flush is what makes the disk take it. Without
    // Commit the probe's destructor removes the temporary file, and Brevano.prova itself is not
    // created.
    return probe.Write("?") && probe.Flush();
}

bool ReplaceFileContents(const std::filesystem::path& target, std::string_view bytes) {
    FileReplacer file(target);
    return file.Write(bytes) && file.Commit();
}

std::filesystem::path SettingsLockPath(const std::filesystem::path& programFolder) {
    return programFolder / kSettingsLockName;
}

bool ChangeFileContents(const std::filesystem::path& target, const std::filesystem::path& lockFile,
                        const ContentsChange& change) {
    // The lock sits on a file of its own, because the target is swapped by the rename and a lock
    // on it would stay with the old file. It is held until the return, past the replacing.
    ArchiveResult<NativeFile> lock = OpenLocked(lockFile, NativeFile::Mode::OpenOrCreate, NativeFile::LockKind::Exclusive);
    if (!lock) return false;
    std::optional<std::string> current = ReadWholeFile(target);
    std::error_code error;
    // ReadWholeFile gives nothing both for a missing file and for an unreadable one; change runs
    // without contents only when the file is known to be missing.
    if (!current && (fs::exists(target, error) || error)) return false;
    const std::optional<std::string> changed = change(current);
    // No new contents counts as success, with nothing written.
    return !changed || ReplaceFileContents(target, *changed);
}

bool CopyFileReplacing(const std::filesystem::path& source, const std::filesystem::path& target) {
    constexpr std::uint64_t kChunk = 1024 * 1024;
    std::optional<NativeFile> input = NativeFile::Open(source, NativeFile::Mode::ReadExisting);
    if (!input) return false;
    const std::optional<std::uint64_t> size = input->Size();
    if (!size) return false;
    FileReplacer output(target);
    std::string chunk;
    for (std::uint64_t offset = 0; offset < *size; offset += chunk.size()) {
        // The last chunk is cut to what remains: 2.5 MiB goes as 1, 1 and 0.5. An early return
        // leaves the target alone, as output was not committed.
        chunk.resize(static_cast<std::size_t>(std::min(kChunk, *size - offset)));
        if (!input->ReadAt(offset, chunk) || !output.Write(chunk)) return false;
    }
    // Source and target may be the same file, so it is closed before being replaced.
    input->Close();
    return output.Commit();
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) {
    std::optional<NativeFile> file = NativeFile::Open(path, NativeFile::Mode::ReadExisting);
    if (!file) return std::nullopt;
    const std::optional<std::uint64_t> size = file->Size();
    if (!size) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(*size), '\0');
    if (!file->ReadAt(0, bytes)) return std::nullopt;
    return bytes;
}

}  // namespace brevano
