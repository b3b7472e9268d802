// The patient archive export over 10 000 and 100 000 generated cards: the window shown with its
// grid filled and laid out, then an export command writing "Pazienti.xls" or "Pazienti.xlsx".
// Compare with ExportRawRead, a read of the same archive's bytes.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTableView>
#include <map>
#include <memory>

#include "answering_host.h"
#include "bench_application.h"
#include "core/patient_archive.h"
#include "generated_folder.h"
#include "patients/ExpClienti.h"

namespace brevano::bench {
namespace {

// Each card count has one folder, generated on first request and then reused, so the exports and
// the raw read of that count work on the same archive.
const std::filesystem::path& PatientFolder(std::int32_t cards) {
    static std::map<std::int32_t, std::unique_ptr<GeneratedFolder>> folders;
    auto& folder = folders[cards];
    if (!folder) folder = std::make_unique<GeneratedFolder>(GeneratedArchive::Patients, cards);
    return folder->path();
}

// Call this after the timed loop, when iterations() holds the full count. As a rate it shows cards
// per second: 3 iterations of 10 000 cards in 2 seconds give 15 000.
void CountCards(benchmark::State& state, std::int32_t cards) {
    state.counters["cards"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * cards, benchmark::Counter::kIsRate);
}

void ExportPatients(benchmark::State& state, const char* command) {
    BenchApplication();
    const auto cards = static_cast<std::int32_t>(state.range(0));
    // The folder is generated before the loop, so that making it is not timed.
    AnsweringHost host(PatientFolder(cards));
    for (auto _ : state) {
        // A new window for each iteration, so each figure includes loading the archive as well as
        // the export.
        TfrmExpClienti window(host);
        window.show();
        auto* grid = window.findChild<QTableView*>(QStringLiteral("grdRecords"));
        grid->doItemsLayout();
        QCoreApplication::processEvents();  // the grid paints its first screen
        // Keeps a grid that loaded only part of the archive from passing as a fast one.
        if (grid->model()->rowCount() != cards) state.SkipWithError("the grid misses cards");
        window.findChild<QAbstractButton*>(QString::fromLatin1(command))->click();
    }
    // The host shows no message and only counts failures, so a failed export comes to light here.
    if (host.failures != 0) state.SkipWithError("the export failed");
    CountCards(state, cards);
}

void ExportRawRead(benchmark::State& state) {
    const auto cards = static_cast<std::int32_t>(state.range(0));
    const std::filesystem::path file = PatientArchivePath(PatientFolder(cards));
    for (auto _ : state) ReadRaw(state, file, PatientLayout::kSize);
    CountCards(state, cards);
}

// The string is the object name of the button to click, and has to match the one in the window.
BENCHMARK_CAPTURE(ExportPatients, xls, "cmdEsporta")
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(ExportPatients, xlsx, "cmdEsportaXlsx")
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(ExportRawRead)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace brevano::bench
