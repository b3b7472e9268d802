// The patient search over 100 000 generated cards, from opening the window and the click on
// "Cerca" until the list is laid out on screen, with no filter and with a name filter; and the
// double-click that finds the chosen card again. Compare with SearchRawRead, a read of the same
// bytes.
#include <benchmark/benchmark.h>

#include "bench_application.h"
#include "bench_targets.h"
#include "core/patient_archive.h"
#include "generated_folder.h"
#include "listed_on_screen.h"
#include "patients/TrovaClienti.h"
#include "patients/summary_line.h"
#include "ui/desktop_host.h"

namespace brevano::bench {
namespace {

constexpr std::int32_t kCards = 100'000;

DesktopHost& SearchHost() {
    BenchApplication();
    static const GeneratedFolder folder(GeneratedArchive::Patients, kCards);
    static DesktopHost host(folder.path());
    return host;
}

// A raw read of the searched archive, measured just before the searches: a figure taken minutes
// earlier, before the exports and the printing have written their files, meets another machine.
void SearchRawRead(benchmark::State& state) {
    const std::filesystem::path file = PatientArchivePath(SearchHost().ProgramFolder());
    for (auto _ : state) ReadRaw(state, file, PatientLayout::kSize);
}

void SearchNoFilter(benchmark::State& state) { SearchUntilListed<TfrmTrovaClienti>(state, SearchHost(), {}); }
void SearchByName(benchmark::State& state) {
    SearchUntilListed<TfrmTrovaClienti>(state, SearchHost(), QStringLiteral("ross"));
}

void FindChosenCardAgain(benchmark::State& state) {
    const std::filesystem::path folder = SearchHost().ProgramFolder();
    std::string line;
    (void)ScanPatientArchive(folder, [&](std::int32_t number, const TSchedaPaziente& card) {
        line = CardLine(card, CardLineKind::Summary);
        return number < kCards / 2;
    });
    for (auto _ : state) {
        int found = 0;
        if (!ForEachCardWithLine(folder, CardLineKind::Summary, line,
                                 [&](const TSchedaPaziente&, std::int32_t) { ++found; })) {
            state.SkipWithError("the scan failed");
        }
        benchmark::DoNotOptimize(found);
    }
}

BENCHMARK(SearchRawRead)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
// Long enough for several searches in each figure: the first one in a process is slower.
BENCHMARK(SearchNoFilter)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->MinTime(2);
BENCHMARK(SearchByName)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->MinTime(2);
BENCHMARK(FindChosenCardAgain)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

[[maybe_unused]] const bool kTargets =
    AddTargets({{"SearchNoFilter", "SearchRawRead", 3.0}, {"SearchByName", "SearchRawRead", 2.0}});

}  // namespace
}  // namespace brevano::bench
