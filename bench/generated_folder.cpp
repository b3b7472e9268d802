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

namespace brevano::bench {

GeneratedFolder::GeneratedFolder(std::initializer_list<GeneratedArchive> kinds, std::int32_t count) {
    path_ = std::filesystem::temp_directory_path() / ("brevano-bench-" + std::to_string(std::random_device()()));
    std::filesystem::create_directories(path_);
    for (const GeneratedArchive kind : kinds) {
        if (const ArchiveStatus status = GenerateArchive(path_, kind, count); !status) {
            std::cerr << "cannot generate the archive: " << DescribeArchiveFailure(status.failure()) << '\n';
            std::exit(1);
        }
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
