/*
 * Connects libzip to the program's own file classes through callback sources. ZipOutput turns
 * libzip's write commands into calls on a FileReplacer, and ZipInput serves reads from a
 * NativeFile; SourceState dispatches the commands and keeps the error libzip asks for after a
 * failure. OpenOver wraps either one in a source and opens the archive over it. From then on
 * libzip owns the state object and deletes it through ZIP_SOURCE_FREE.
 */
#include "backup/zip_io.h"

#include <cerrno>
#include <optional>

#include "core/native_file.h"

namespace brevano {
namespace {

// What our libzip sources share: the error libzip asks for, and freeing with the source.
template <typename Source>
class SourceState {
public:
    SourceState() { zip_error_init(&error_); }
    ~SourceState() { zip_error_fini(&error_); }
    SourceState(const SourceState&) = delete;
    SourceState& operator=(const SourceState&) = delete;

    // libzip's callback for each command on the source. ERROR and FREE are handled here, the rest
    // by the derived Handle. FREE deletes the object itself, so nothing may touch source after it.
    static zip_int64_t Call(void* self, void* data, zip_uint64_t length, zip_source_cmd_t command) {
        auto* source = static_cast<Source*>(self);
        if (command == ZIP_SOURCE_ERROR) return zip_error_to_data(&source->error_, data, length);
        if (command != ZIP_SOURCE_FREE) return source->Handle(data, length, command);
        delete source;
        return 0;
    }

protected:
    // Records the error for a later ZIP_SOURCE_ERROR and returns the -1 by which libzip recognises
    // a failure.
    zip_int64_t Fail(int zipError, int systemError) {
        zip_error_set(&error_, zipError, systemError);
        return -1;
    }

    zip_error_t error_;
};

class ZipOutput final : public SourceState<ZipOutput> {
public:
    explicit ZipOutput(FileReplacer& output) : output_(output) {}

    zip_int64_t Handle(void* data, zip_uint64_t length, zip_source_cmd_t command) {
        switch (command) {
            case ZIP_SOURCE_SUPPORTS: return ZIP_SOURCE_SUPPORTS_WRITABLE;
            // The archive is always a new one.
            case ZIP_SOURCE_STAT: return Fail(ZIP_ER_READ, ENOENT);
            case ZIP_SOURCE_BEGIN_WRITE: position_ = 0; return 0;
            case ZIP_SOURCE_WRITE: return Write(data, length);
            case ZIP_SOURCE_SEEK_WRITE: {
                // Works out the target from the current position and size; on a bad offset it
                // fills error_ itself, so a plain -1 is enough.
                const zip_int64_t at = zip_source_seek_compute_offset(position_, output_.Size(), data, length, &error_);
                if (at < 0) return -1;
                position_ = static_cast<std::uint64_t>(at);
                return 0;
            }
            case ZIP_SOURCE_TELL_WRITE: return static_cast<zip_int64_t>(position_);
            // Commit only flushes; putting the file in its final place is left to the owner of the
            // FileReplacer.
            case ZIP_SOURCE_COMMIT_WRITE: return output_.Flush() ? 0 : Fail(ZIP_ER_WRITE, EIO);
            case ZIP_SOURCE_ROLLBACK_WRITE:
            case ZIP_SOURCE_REMOVE: return 0;
            default: return Fail(ZIP_ER_OPNOTSUPP, 0);
        }
    }

private:
    zip_int64_t Write(const void* data, zip_uint64_t length) {
        const std::string_view bytes(static_cast<const char*>(data), length);
        // libzip seeks back to complete headers once an entry's sizes are known. With 1000 bytes
        // out, a write at position 1000 appends, while one at position 0 overwrites through
        // WriteAt.
        const bool written = position_ == output_.Size() ? output_.Write(bytes) : output_.WriteAt(position_, bytes);
        if (!written) return Fail(ZIP_ER_WRITE, ENOSPC);
        position_ += length;
        return static_cast<zip_int64_t>(length);
    }

    // Not owned: the FileReplacer must outlive the archive, whose closing still writes through it.
    FileReplacer& output_;
    std::uint64_t position_ = 0;
};

class ZipInput final : public SourceState<ZipInput> {
public:
    explicit ZipInput(std::filesystem::path file) : path_(std::move(file)) {}

    zip_int64_t Handle(void* data, zip_uint64_t length, zip_source_cmd_t command) {
        switch (command) {
            case ZIP_SOURCE_SUPPORTS: return ZIP_SOURCE_SUPPORTS_SEEKABLE;
            case ZIP_SOURCE_OPEN: return Open();
            case ZIP_SOURCE_READ: {
                // Clamps the read to what is left: with size 100, position 90 and length 64 it
                // reads 10 bytes, and at position 100 it reads 0, which libzip takes as the end.
                // The inner min keeps the unsigned subtraction from wrapping.
                const std::uint64_t count = std::min<std::uint64_t>(length, size_ - std::min(size_, position_));
                if (!file_->ReadAt(position_, {static_cast<char*>(data), count})) return Fail(ZIP_ER_READ, EIO);
                position_ += count;
                return static_cast<zip_int64_t>(count);
            }
            case ZIP_SOURCE_CLOSE: file_.reset(); return 0;
            case ZIP_SOURCE_SEEK: {
                const zip_int64_t at = zip_source_seek_compute_offset(position_, size_, data, length, &error_);
                if (at < 0) return -1;
                position_ = static_cast<std::uint64_t>(at);
                return 0;
            }
            case ZIP_SOURCE_TELL: return static_cast<zip_int64_t>(position_);
            case ZIP_SOURCE_STAT: {
                auto* stat = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, length, &error_);
                if (!stat) return -1;
                // The size may be asked for before ZIP_SOURCE_OPEN, so the file is opened here if
                // need be. It stays open until a CLOSE, or until a later OPEN replaces it.
                if (!file_ && Open() < 0) return -1;
                zip_stat_init(stat);
                stat->size = size_;
                stat->valid = ZIP_STAT_SIZE;
                return sizeof(zip_stat_t);
            }
            default: return Fail(ZIP_ER_OPNOTSUPP, 0);
        }
    }

private:
    zip_int64_t Open() {
        file_ = NativeFile::Open(path_, NativeFile::Mode::ReadExisting);
        if (!file_) return Fail(ZIP_ER_OPEN, ENOENT);
        const std::optional<std::uint64_t> size = file_->Size();
        if (!size) return Fail(ZIP_ER_READ, EIO);
        size_ = *size;
        position_ = 0;
        return 0;
    }

    std::filesystem::path path_;
    std::optional<NativeFile> file_;
    std::uint64_t size_ = 0;
    std::uint64_t position_ = 0;
};

// A zip over a new source of ours; libzip frees state with the source, or we do on failure.
template <typename Source>
ZipArchive OpenOver(Source* state, int flags, std::string& reason) {
    zip_error_t error;
    zip_error_init(&error);
    zip_t* archive = nullptr;
    if (zip_source_t* source = zip_source_function_create(&Source::Call, state, &error)) {
        archive = zip_open_from_source(source, flags, &error);
        // A failed open leaves the source with us; freeing it sends ZIP_SOURCE_FREE, which deletes
        // state. Deleting state here as well would free it twice.
        if (!archive) zip_source_free(source);
    } else {
        // No source was created, so nothing else will free state.
        delete state;
    }
    // The text is copied before zip_error_fini, which releases the memory it may lie in.
    if (!archive) reason = ZipErrorText(&error);
    zip_error_fini(&error);
    return ZipArchive(archive);
}

}  // namespace

std::string ZipErrorText(zip_error_t* error) { return zip_error_strerror(error); }

ZipArchive CreateZip(FileReplacer& output, std::string& reason) {
    // The bytes are completed only by zip_close; an archive still in its ZipArchive at destruction
    // is discarded instead.
    return OpenOver(new ZipOutput(output), ZIP_CREATE | ZIP_TRUNCATE, reason);
}

ZipArchive OpenZip(const std::filesystem::path& file, std::string& reason, ZipOpening opening) {
    return OpenOver(new ZipInput(file), ZIP_RDONLY | (opening == ZipOpening::Checked ? ZIP_CHECKCONS : 0), reason);
}

}  // namespace brevano
