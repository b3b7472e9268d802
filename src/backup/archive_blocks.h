// An archive shared with other stations, read for a copy block by block: each block of whole
// records is copied under the shared lock, which is let go between blocks, so a station that
// saves waits for one block at most, never for the whole copy, and the archive is never held
// whole in memory.
//
// What such a copy holds: the whole records the file had when the reading began (a partial
// tail left by an interrupted append is not a record, and is left out); every record whole,
// as some station last wrote it. A record rewritten during the copy may be in it in either
// version; records appended during the copy are left for the next one. The manifest's size
// and hash are those of the bytes this reader gave.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "backup/backup_failure.h"
#include "core/native_file.h"

namespace brevano {

class ArchiveBlocks {
public:
    // Opens the archive and fixes its size, in whole records, under the shared lock.
    static BackupResult<ArchiveBlocks> Open(const std::filesystem::path& path, std::size_t recordSize);

    std::uint64_t Size() const { return size_; }

    // The next block, empty after the last one; valid until the next call.
    BackupResult<std::string_view> Next();

private:
    ArchiveBlocks(NativeFile file, std::filesystem::path path, std::size_t recordSize, std::uint64_t size);

    NativeFile file_;
    std::filesystem::path path_;
    std::uint64_t size_;
    std::uint64_t offset_ = 0;
    std::string block_;
};

}  // namespace brevano
