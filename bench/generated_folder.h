// A program folder holding a generated archive for the benchmarks, made when first asked for
// and removed at exit, and a raw read of an archive's bytes to compare the figures with.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>

#include "archive_generator.h"

namespace brevano::bench {

class GeneratedFolder {
  public:
    GeneratedFolder(GeneratedArchive kind, std::int32_t count) : GeneratedFolder({kind}, count) {}
    // count cards in the archive of each kind.
    GeneratedFolder(std::initializer_list<GeneratedArchive> kinds, std::int32_t count);
    ~GeneratedFolder();
    GeneratedFolder(const GeneratedFolder&) = delete;
    GeneratedFolder& operator=(const GeneratedFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Reads file of records of recordSize bytes from start to end in the blocks a scan reads,
// without looking at the bytes; reports an error into state when the file cannot be read.
void ReadRaw(benchmark::State& state, const std::filesystem::path& file, std::size_t recordSize);

}  // namespace brevano::bench
