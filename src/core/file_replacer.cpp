#include "core/file_replacer.h"

#include <algorithm>
#include <atomic>
#include <system_error>

namespace brevano {
namespace {

constexpr std::size_t kFlushThreshold = 64 * 1024;

// Short, so that a target whose own name is as long as the system allows still gets one.
std::filesystem::path TemporaryBeside(const std::filesystem::path& target, int attempt) {
    static std::atomic<unsigned> counter{0};
    const std::string name = "~brevano-" + std::to_string(CurrentProcessId()) + "-" + std::to_string(counter++) +
                             "-" + std::to_string(attempt) + ".tmp";
    return target.parent_path() / name;
}

}  // namespace

FileReplacer::FileReplacer(std::filesystem::path target) : target_(std::move(target)) {
    // A leftover of a crashed station may hold a name: try a few.
    for (int attempt = 0; attempt < 8 && !file_; ++attempt) {
        temporary_ = TemporaryBeside(target_, attempt);
        file_ = NativeFile::Open(temporary_, NativeFile::Mode::CreateNew);
    }
    failed_ = !file_;
}

FileReplacer::~FileReplacer() { Discard(); }

bool FileReplacer::Write(std::string_view bytes) {
    if (failed_) return false;
    pending_.append(bytes);
    return pending_.size() < kFlushThreshold || Flush();
}

bool FileReplacer::WriteAt(std::uint64_t offset, std::string_view bytes) {
    if (!Flush()) return false;
    failed_ = !file_->WriteAt(offset, bytes);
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
    if (!Flush() || !file_->Sync() || !file_->Close()) {
        Discard();
        return false;
    }
    file_.reset();
    if (!ReplaceFileByRename(temporary_, target_)) {
        Discard();
        return false;
    }
    temporary_.clear();
    return true;
}

void FileReplacer::Discard() {
    failed_ = true;
    file_.reset();
    if (!temporary_.empty()) {
        std::error_code ignored;
        std::filesystem::remove(temporary_, ignored);
        temporary_.clear();
    }
}

bool ReplaceFileContents(const std::filesystem::path& target, std::string_view bytes) {
    FileReplacer file(target);
    return file.Write(bytes) && file.Commit();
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
        chunk.resize(static_cast<std::size_t>(std::min(kChunk, *size - offset)));
        if (!input->ReadAt(offset, chunk) || !output.Write(chunk)) return false;
    }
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
