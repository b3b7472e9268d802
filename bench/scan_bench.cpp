// How fast a full scan of 100 000 patient cards, as the lists make it, decodes the fields a
// caller needs (the five of the summary line), and every field, beside a raw read of the same bytes in the same chunks:
// the difference is what locking and decoding cost.
#include <benchmark/benchmark.h>

#include <array>
#include <span>
#include <string>

#include "core/field.h"
#include "core/patient_archive.h"
#include "generated_folder.h"
#include "bench_targets.h"

namespace brevano::bench {
namespace {

constexpr std::int32_t kCards = 100'000;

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

// Decodes the given fields of every card, scanning as the lists do: in two halves at once,
// each with its own text buffer, reused, so the figure is decoding and not allocation.
void ScanDecoding(benchmark::State& state, std::span<const PatientField> fields) {
    const std::filesystem::path& folder = ArchiveFolder();
    struct Decoded {
        std::string text;
        std::size_t bytes = 0;
    };
    for (auto _ : state) {
        Decoded decoded;
        const ArchiveStatus status = PatientArchive::ScanGathering(
            folder, decoded,
            [&](Decoded& into, std::int32_t, const TSchedaPaziente& card) {
                for (const PatientField field : fields) {
                    into.text.clear();
                    AppendDecodedField(card.FieldBytes(field), into.text);
                    into.bytes += into.text.size();
                }
            },
            [](Decoded& into, Decoded&& later) { into.bytes += later.bytes; });
        if (!status) state.SkipWithError("the scan failed");
        benchmark::DoNotOptimize(decoded.bytes);
    }
    CountArchiveBytes(state);
}

// What the summary line of a card shows.
constexpr std::array kSummaryFields = {PatientField::Paziente, PatientField::Recapito, PatientField::CodFisc,
                                       PatientField::Tessera, PatientField::Note};

void DecodingScan(benchmark::State& state) { ScanDecoding(state, kSummaryFields); }

void DecodingEveryField(benchmark::State& state) {
    std::array<PatientField, TSchedaPaziente::kFieldCount> every{};
    for (std::size_t i = 0; i < every.size(); ++i) every[i] = static_cast<PatientField>(i);
    ScanDecoding(state, every);
}

void RawRead(benchmark::State& state) {
    const std::filesystem::path file = PatientArchivePath(ArchiveFolder());
    for (auto _ : state) ReadRaw(state, file, PatientLayout::kSize);
    CountArchiveBytes(state);
}

BENCHMARK(DecodingScan)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(DecodingEveryField)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(RawRead)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

[[maybe_unused]] const bool kTargets = AddTargets({{"DecodingScan", "RawRead", 2.0}});

}  // namespace
}  // namespace brevano::bench
