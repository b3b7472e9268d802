#include "generated_folder.h"

#include <algorithm>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "core/native_file.h"
#include "core/read_ahead.h"

#include <fcntl.h>
#include <unistd.h>

namespace brevano::bench {
namespace {

// Leaves a file in the page cache as a doctor's archive is after its first read since start:
// read back from the disk, not just written. Freshly written pages sit in the cache in small
// pieces, and reading them takes about four times as long as once they were read from the
// disk, which would make every raw read, and so every ratio, depend on when the file was made.
void SettleInPageCache(const std::filesystem::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY);
    if (descriptor < 0) return;
    ::fdatasync(descriptor);
    ::posix_fadvise(descriptor, 0, 0, POSIX_FADV_DONTNEED);
    std::vector<char> chunk(std::size_t{1} << 20);
    while (::read(descriptor, chunk.data(), chunk.size()) > 0) {
    }
    ::close(descriptor);
}

}  // namespace

GeneratedFolder::GeneratedFolder(std::initializer_list<GeneratedArchive> kinds, std::int32_t count) {
    path_ = std::filesystem::temp_directory_path() / ("brevano-bench-" + std::to_string(std::random_device()()));
    std::filesystem::create_directories(path_);
    for (const GeneratedArchive kind : kinds) {
        if (const ArchiveStatus status = GenerateArchive(path_, kind, count); !status) {
            std::cerr << "cannot generate the archive: " << DescribeArchiveFailure(status.failure()) << '\n';
            std::exit(1);
        }
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path_)) {
        if (entry.is_regular_file()) SettleInPageCache(entry.path());
    }
}

GeneratedFolder::~GeneratedFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void ReadRaw(benchmark::State& state, const std::filesystem::path& file, std::size_t recordSize) {
    const std::size_t chunkBytes = static_cast<std::size_t>(RecordsPerBlock(recordSize)) * recordSize;
    std::vector<char> chunk(chunkBytes);
    std::optional<NativeFile> opened = NativeFile::Open(file, NativeFile::Mode::ReadExisting);
    const std::optional<std::uint64_t> size = opened ? opened->Size() : std::nullopt;
    if (!size) {
        state.SkipWithError("cannot open the archive");
        return;
    }
    for (std::uint64_t offset = 0; offset < *size; offset += chunkBytes) {
        const std::size_t length = std::min<std::uint64_t>(chunkBytes, *size - offset);
        if (!opened->ReadAt(offset, std::span<char>(chunk.data(), length))) state.SkipWithError("read failed");
    }
    benchmark::DoNotOptimize(chunk.data());
    opened->Close();
}

}  // namespace brevano::bench
