// How fast a full scan decodes every field of 100 000 patient cards, beside a raw read of
// the same bytes in the same chunks: the difference is what locking and decoding cost.
#include <benchmark/benchmark.h>

#include <iostream>
#include <string>

#include "core/field.h"
#include "core/patient_archive.h"
#include "generated_folder.h"
#include "ratio_reporter.h"

namespace brevano::bench {
namespace {

constexpr std::int32_t kCards = 100'000;
// The chunk RecordArchive::Scan reads at once.
constexpr std::size_t kChunkBytes = 64 * PatientLayout::kSize;

const std::filesystem::path& ArchiveFolder() {
    static const GeneratedFolder folder(GeneratedArchive::Patients, kCards);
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
    for (auto _ : state) ReadRaw(state, file, kChunkBytes);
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
