/*
 * Registers every item with libzip first; no file is read until zip_close, which pulls the bytes
 * through the EntrySource callbacks. Each source hashes and counts what it hands over and keeps
 * the outcome as a ManifestFile. The manifest is added last and built from those outcomes when
 * libzip opens it. All sources share one WriteState, which carries the progress count and the
 * first failure, and they must stay alive until zip_close returns.
 */
#include "backup/zip_writing.h"

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <system_error>

#include "backup/archive_blocks.h"
#include "backup/read_failure.h"
#include "backup/sha256.h"
#include "backup/zip_io.h"
#include "core/record_file.h"
#include "core/utf8_path.h"

namespace brevano {
namespace {

// Attachments are mostly scans and PDFs, which barely compress: a quick level keeps a large
// folder's copy short while the fixed records still shrink to a fraction.
constexpr zip_uint32_t kCompressionLevel = 3;

// Lives on WriteBackupZip's stack and is shared by reference with each EntrySource. A libzip
// callback can pass out only an error code, so the detailed reason travels through here instead.
struct WriteState {
    std::optional<BackupFailure> failure;  // the first one, which stopped the writing
    const BackupProgress& progress;
    std::size_t total;
    std::size_t done = 0;

    void Fail(BackupFailure reason) {
        if (!failure) failure = std::move(reason);
    }
};

// The bytes of one entry as libzip asks for them: streamed from a file (an archive block by
// block under its lock), or the manifest, taken whole once everything else is written.
class EntrySource {
public:
    using Snapshot = std::function<std::optional<std::string>()>;

    // The arguments choose one of three shapes, tested in this order by Open: a snapshot takes the
    // entry from a string, a recordSize reads the file in archive blocks, and neither streams it
    // as a plain file.
    EntrySource(WriteState& state, std::string name, std::filesystem::path file,
                std::optional<std::size_t> recordSize, Snapshot snapshot = {})
        : state_(state),
          name_(std::move(name)),
          path_(std::move(file)),
          recordSize_(recordSize),
          snapshot_(std::move(snapshot)) {
        zip_error_init(&error_);
    }
    ~EntrySource() { zip_error_fini(&error_); }
    EntrySource(const EntrySource&) = delete;
    EntrySource& operator=(const EntrySource&) = delete;

    static zip_int64_t Call(void* self, void* data, zip_uint64_t length, zip_source_cmd_t command) {
        return static_cast<EntrySource*>(self)->Handle(data, length, command);
    }

    bool Done() const { return result_.has_value(); }
    const ManifestFile& Result() const { return *result_; }

private:
    zip_int64_t Handle(void* data, zip_uint64_t length, zip_source_cmd_t command) {
        switch (command) {
            case ZIP_SOURCE_SUPPORTS:
                // Without seek or tell in the list libzip takes the bytes from front to back,
                // which the running hash depends on; -1 ends the list.
                return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                                      ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
            case ZIP_SOURCE_OPEN: return Open();
            case ZIP_SOURCE_READ: return Read(static_cast<char*>(data), length);
            case ZIP_SOURCE_CLOSE: return Close();
            case ZIP_SOURCE_STAT: return Stat(data, length);
            case ZIP_SOURCE_ERROR: return zip_error_to_data(&error_, data, length);
            case ZIP_SOURCE_FREE: return 0;  // owned by WriteBackupZip
            default: zip_error_set(&error_, ZIP_ER_OPNOTSUPP, 0); return -1;
        }
    }

    // Reports progress before the work, so done counts finished entries: with three files total is
    // 4, the first reports 0 of 4 and the manifest 3 of 4. Hash and offset start afresh, so digest
    // and size cover just this opening.
    zip_int64_t Open() {
        if (state_.progress) state_.progress(state_.done, state_.total, name_);
        hash_.emplace();
        offset_ = 0;
        open_ = true;
        if (snapshot_) {
            std::optional<std::string> bytes = snapshot_();
            if (!bytes) return Fail();
            bytes_ = std::move(*bytes);
            size_ = bytes_.size();
            return 0;
        }
        if (recordSize_) {
            BackupResult<ArchiveBlocks> blocks = ArchiveBlocks::Open(path_, *recordSize_);
            if (!blocks) {
                state_.Fail(blocks.failure());
                return Fail();
            }
            blocks_.emplace(*std::move(blocks));
            block_ = {};
            size_ = blocks_->Size();
            return 0;
        }
        file_ = NativeFile::Open(path_, NativeFile::Mode::ReadExisting);
        const std::optional<std::uint64_t> size = file_ ? file_->Size() : std::nullopt;
        if (!size) return Fail(BackupProblem::ReadFailed);
        size_ = *size;
        return 0;
    }

    zip_int64_t Read(char* data, zip_uint64_t length) {
        // Stays within the size taken at opening, even if the file has grown since. With size_ 10
        // and offset_ 8 a request for 8192 gives 2; at offset_ 10 it gives 0, which libzip takes
        // as the end.
        std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(length, size_ - offset_));
        if (blocks_) {
            if (block_.empty() && count > 0) {
                BackupResult<std::string_view> next = blocks_->Next();
                if (!next) {
                    state_.Fail(next.failure());
                    return Fail();
                }
                block_ = *next;
            }
            // A block need not fit libzip's buffer. With 5000 bytes left in the block and 4096
            // asked for, this call gives 4096 and the next 904; a new block is fetched only when
            // the old one is used up.
            count = std::min(count, block_.size());
            std::memcpy(data, block_.data(), count);
            block_.remove_prefix(count);
        } else if (file_) {
            if (!file_->ReadAt(offset_, {data, count})) return Fail(BackupProblem::ReadFailed);
        } else {
            bytes_.copy(data, count, static_cast<std::size_t>(offset_));
        }
        hash_->Update({data, count});
        offset_ += count;
        return static_cast<zip_int64_t>(count);
    }

    zip_int64_t Close() {
        open_ = false;
        // The sources live until the whole zip is done, so file, blocks and text are released
        // here, entry by entry; otherwise each file read would stay open until the end.
        file_.reset();
        blocks_.reset();
        block_ = {};
        std::string().swap(bytes_);
        result_ = ManifestFile{name_, offset_, hash_->HexDigest()};
        ++state_.done;
        return 0;
    }

    zip_int64_t Stat(void* data, zip_uint64_t length) {
        auto* stat = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &error_);
        if (!stat) return -1;
        zip_stat_init(stat);
        // A size known beforehand spares the entry the ZIP64 fields; the size read counts.
        std::error_code error;
        // The size may be asked for before Open, when only the file system knows it. The manifest
        // entry has an empty path, so the lookup fails and the size is left out instead of being
        // reported wrong.
        const std::uintmax_t size = open_ ? size_ : std::filesystem::file_size(path_, error);
        if (open_ || !error) {
            stat->size = size;
            stat->valid |= ZIP_STAT_SIZE;
        }
        return sizeof(zip_stat_t);
    }

    // The reason is already in the state when a snapshot failed.
    zip_int64_t Fail(std::optional<BackupProblem> problem = std::nullopt) {
        if (problem) state_.Fail({*problem, PathToUtf8(path_), WhyUnreadable(path_)});
        zip_error_set(&error_, ZIP_ER_READ, EIO);
        return -1;
    }

    WriteState& state_;
    std::string name_;
    std::filesystem::path path_;
    std::optional<std::size_t> recordSize_;  // of a shared archive
    Snapshot snapshot_;
    std::optional<NativeFile> file_;
    std::optional<ArchiveBlocks> blocks_;
    std::string_view block_;  // what of the last block libzip has not taken yet
    std::string bytes_;
    std::uint64_t size_ = 0;
    std::uint64_t offset_ = 0;
    bool open_ = false;
    std::optional<Sha256> hash_;
    std::optional<ManifestFile> result_;
    zip_error_t error_;
};

bool AddEntry(zip_t* archive, EntrySource& entry, const std::string& name, WriteState& state) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_function_create(&EntrySource::Call, &entry, &error);
    zip_int64_t index = -1;
    if (source) {
        // The name's bytes as they are: libzip marks a name UTF-8 only when it is.
        index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_GUESS);
        // On success the archive owns the source; only a failed add leaves it to be freed here.
        if (index < 0) zip_source_free(source);
    }
    if (index < 0 || zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE,
                                              kCompressionLevel) < 0) {
        state.Fail({BackupProblem::WriteFailed, name, source ? zip_strerror(archive) : ZipErrorText(&error)});
    }
    zip_error_fini(&error);
    return !state.failure;
}

}  // namespace

BackupResult<BackupManifest> WriteBackupZip(const std::vector<BackupItem>& items, BackupManifest heading,
                                            FileReplacer& output, const std::filesystem::path& copyName,
                                            const BackupProgress& progress) {
    const std::string target = PathToUtf8(copyName);
    std::string reason;
    ZipArchive archive = CreateZip(output, reason);
    if (!archive) return BackupFailure{BackupProblem::WriteFailed, target, reason};

    WriteState state{std::nullopt, progress, 0};
    // Held by pointer: libzip keeps the address of each entry, which must not move when the vector
    // grows.
    std::vector<std::unique_ptr<EntrySource>> entries;
    for (const BackupItem& item : items) {
        if (item.folder) {
            heading.folders.push_back(item.name + "/");
            if (zip_dir_add(archive.get(), item.name.c_str(), ZIP_FL_ENC_GUESS) < 0)
                return BackupFailure{BackupProblem::WriteFailed, target, zip_strerror(archive.get())};
            continue;
        }
        const std::size_t recordSize = ArchiveRecordSize(item.name);
        // A shared archive for which ArchiveRecordSize gives 0 is streamed as a plain file, like
        // an item that is not shared.
        entries.push_back(std::make_unique<EntrySource>(
            state, item.name, item.source,
            item.sharedArchive && recordSize ? std::optional<std::size_t>(recordSize) : std::nullopt));
        if (!AddEntry(archive.get(), *entries.back(), item.name, state)) return *state.failure;
    }
    // Set in time although the entries are already added, since Open first runs inside zip_close.
    // Folders are not counted: they have no source.
    state.total = entries.size() + 1;  // and the manifest

    // Written last, from what the other entries really held.
    BackupManifest& manifest = heading;
    EntrySource manifestEntry(state, std::string(kManifestEntryName), {}, std::nullopt, [&]() -> std::optional<std::string> {
        // Runs when libzip opens the manifest entry. A file without a result by then would be
        // absent from the list, so the copy fails instead of carrying an incomplete manifest.
        for (const auto& entry : entries) {
            if (!entry->Done()) {
                state.Fail({BackupProblem::WriteFailed, target, "entries written out of order"});
                return std::nullopt;
            }
            manifest.files.push_back(entry->Result());
        }
        return SerializeManifest(manifest);
    });
    if (!AddEntry(archive.get(), manifestEntry, std::string(kManifestEntryName), state)) return *state.failure;

    if (zip_close(archive.get()) < 0) {
        // The state's failure goes first because it holds the reason and the file concerned;
        // libzip would only report a read error.
        if (state.failure) return *state.failure;
        return BackupFailure{BackupProblem::WriteFailed, target, zip_strerror(archive.get())};
    }
    archive.release();  // closed, and freed by the close
    return manifest;
}

}  // namespace brevano
