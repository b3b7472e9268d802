// The patient search over 100 000 generated cards, from opening the window and the click on
// "Cerca" until the list is laid out on screen, with no filter and with a name filter; and the
// double-click that finds the chosen card again. Compare with SearchRawRead, a read of the same
// bytes.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "bench_application.h"
#include "bench_targets.h"
#include "core/patient_archive.h"
#include "generated_folder.h"
#include "patients/TrovaClienti.h"
#include "patients/summary_line.h"
#include "ui/desktop_host.h"
#include "ui/summary_list.h"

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
    for (auto _ : state) ReadRaw(state, file, 64 * PatientLayout::kSize);
}

void SearchUntilListed(benchmark::State& state, const QString& nameFilter) {
    Host& host = SearchHost();
    std::size_t listed = 0;
    for (auto _ : state) {
        std::optional<TfrmTrovaClienti> window(std::in_place, host);
        window->show();
        window->findChild<QLineEdit*>(QStringLiteral("txtPaziente"))->setText(nameFilter);
        window->findChild<QPushButton*>(QStringLiteral("btnCerca"))->click();
        auto* list = window->findChild<SummaryList*>(QStringLiteral("lstRecords"));
        list->doItemsLayout();
        QCoreApplication::processEvents();  // the list paints its first screen
        listed = list->Lines().size();
        if (listed == 0) state.SkipWithError("nothing listed");
        state.PauseTiming();  // the list is ready: closing the window is not part of it
        window.reset();
        state.ResumeTiming();
    }
    state.counters["listed"] = static_cast<double>(listed);
}

void SearchNoFilter(benchmark::State& state) { SearchUntilListed(state, {}); }
void SearchByName(benchmark::State& state) { SearchUntilListed(state, QStringLiteral("ross")); }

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

BENCHMARK(SearchRawRead)->Unit(benchmark::kMillisecond)->UseRealTime();
// Long enough for several searches in each figure: the first one in a process is slower.
BENCHMARK(SearchNoFilter)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(SearchByName)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(FindChosenCardAgain)->Unit(benchmark::kMillisecond)->UseRealTime();

[[maybe_unused]] const bool kTargets =
    AddTargets({{"SearchNoFilter", "SearchRawRead", 3.0}, {"SearchByName", "SearchRawRead", 2.0}});

}  // namespace
}  // namespace brevano::bench
