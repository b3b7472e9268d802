// How fast a full scan decodes every field of 100 000 patient cards, beside a raw read of
// the same bytes in the same chunks: the difference is what locking and decoding cost.
#include <benchmark/benchmark.h>

#include <iostream>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "archive_generator.h"
#include "core/field.h"
#include "core/native_file.h"
#include "core/patient_archive.h"
#include "ratio_reporter.h"

namespace brevano::bench {
namespace {

constexpr std::int32_t kCards = 100'000;
// The chunk RecordArchive::Scan reads at once.
constexpr std::size_t kChunkBytes = 64 * PatientLayout::kSize;

// A program folder holding the generated archive, made on first use and removed at exit.
class GeneratedFolder {
  public:
    GeneratedFolder() {
        path_ = std::filesystem::temp_directory_path() /
                ("brevano-bench-" + std::to_string(std::random_device()()));
        std::filesystem::create_directories(path_);
        if (const ArchiveStatus status = GenerateArchive(path_, GeneratedArchive::Patients, kCards);
            !status) {
            std::cerr << "cannot generate the archive: " << DescribeArchiveFailure(status.failure())
                      << '\n';
            std::exit(1);
        }
    }
    ~GeneratedFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

const std::filesystem::path& ArchiveFolder() {
    static const GeneratedFolder folder;
    return folder.path();
}

void CountArchiveBytes(benchmark::State& state) {
    const auto bytes =
        static_cast<std::int64_t>(kCards) * static_cast<std::int64_t>(PatientLayout::kSize);
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["cards"] = benchmark::Counter(static_cast<double>(state.iterations()) * kCards,
                                                 benchmark::Counter::kIsRate);
}

void DecodingScan(benchmark::State& state) {
    const std::filesystem::path& folder = ArchiveFolder();
    std::string text;  // reused, so the figure is decoding and not allocation
    for (auto _ : state) {
        std::size_t decodedBytes = 0;
        const ArchiveStatus status =
            ScanPatientArchive(folder, [&](std::int32_t, const TSchedaPaziente& card) {
                for (std::size_t field = 0; field < TSchedaPaziente::kFieldCount; ++field) {
                    text.clear();
                    AppendDecodedField(card.FieldBytes(static_cast<PatientField>(field)), text);
                    decodedBytes += text.size();
                }
                return true;
            });
        if (!status) state.SkipWithError("the scan failed");
        benchmark::DoNotOptimize(decodedBytes);
    }
    CountArchiveBytes(state);
}

void RawRead(benchmark::State& state) {
    const std::filesystem::path file = PatientArchivePath(ArchiveFolder());
    std::vector<char> chunk(kChunkBytes);
    for (auto _ : state) {
        std::optional<NativeFile> opened = NativeFile::Open(file, NativeFile::Mode::ReadExisting);
        const std::optional<std::uint64_t> size = opened ? opened->Size() : std::nullopt;
        if (!size) {
            state.SkipWithError("cannot open the archive");
            break;
        }
        for (std::uint64_t offset = 0; offset < *size; offset += kChunkBytes) {
            const std::size_t length = std::min<std::uint64_t>(kChunkBytes, *size - offset);
            if (!opened->ReadAt(offset, std::span<char>(chunk.data(), length)))
                state.SkipWithError("read failed");
        }
        benchmark::DoNotOptimize(chunk.data());
        opened->Close();
    }
    CountArchiveBytes(state);
}

BENCHMARK(DecodingScan)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(RawRead)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace brevano::bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    brevano::bench::RatioReporter reporter("DecodingScan", "RawRead");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio(std::cout);
    benchmark::Shutdown();
    return 0;
}
