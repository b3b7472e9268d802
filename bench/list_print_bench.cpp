// The patient search over 100 000 generated cards with no filter and the printing of its list
// ("Stampa" on the result panel, the print dialog answered at once, the pages written to a PDF
// file): the time from the click until the pages are out, and the peak memory of a process
// that searches until the list is shown, and of one that then prints the list.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <chrono>

#include "answering_host.h"
#include "bench_application.h"
#include "bench_targets.h"
#include "generated_folder.h"
#include "patients/TrovaClienti.h"
#include "peak_memory.h"
#include "ui/summary_list.h"

namespace brevano::bench {
namespace {

constexpr std::int32_t kCards = 100'000;

const std::filesystem::path& ListFolder() {
    static const GeneratedFolder folder(GeneratedArchive::Patients, kCards);
    return folder.path();
}

QString PrintFile(const std::filesystem::path& folder) {
    return QString::fromStdU16String((folder / "stampa.pdf").u16string());
}

void Click(QWidget& window, const char* button) {
    window.findChild<QPushButton*>(QString::fromLatin1(button))->click();
}

// Searches with no filter until the list is laid out on screen; how many lines it shows.
std::size_t SearchAll(TfrmTrovaClienti& window) {
    window.show();
    Click(window, "btnCerca");
    auto* list = window.findChild<SummaryList*>(QStringLiteral("lstRecords"));
    list->doItemsLayout();
    QCoreApplication::processEvents();  // the list paints its first screen
    return list->Lines().size();
}

bool SearchScenario(const std::filesystem::path& folder) {
    BenchApplication();
    AnsweringHost host(folder);
    TfrmTrovaClienti window(host);
    return SearchAll(window) == kCards && host.failures == 0;
}

bool PrintScenario(const std::filesystem::path& folder) {
    BenchApplication();
    AnsweringHost host(folder, PrintFile(folder));
    TfrmTrovaClienti window(host);
    if (SearchAll(window) != kCards) return false;
    Click(window, "btnStampa");
    return host.failures == 0 && std::filesystem::file_size(folder / "stampa.pdf") > 0;
}

[[maybe_unused]] const bool kScenarios =
    AddPeakScenario("patient-search", SearchScenario) && AddPeakScenario("patient-search-print", PrintScenario);

void SearchNoFilterPeakMemory(benchmark::State& state) { MeasurePeak(state, "patient-search", ListFolder()); }
void PrintSearchListPeakMemory(benchmark::State& state) { MeasurePeak(state, "patient-search-print", ListFolder()); }

// From the click on "Stampa" until the last page is written; to_dialog_ms: until the print
// dialog opens.
void PrintSearchList(benchmark::State& state) {
    BenchApplication();
    const std::filesystem::path& folder = ListFolder();
    AnsweringHost host(folder, PrintFile(folder));
    TfrmTrovaClienti window(host);
    if (SearchAll(window) != kCards) state.SkipWithError("the list misses cards");
    std::chrono::duration<double, std::milli> toDialog{};
    for (auto _ : state) {
        const auto clicked = std::chrono::steady_clock::now();
        Click(window, "btnStampa");
        toDialog += host.printDialogOpened - clicked;
    }
    if (host.failures != 0) state.SkipWithError("the printing failed");
    state.counters["to_dialog_ms"] = toDialog.count() / static_cast<double>(state.iterations());
}

BENCHMARK(SearchNoFilterPeakMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(PrintSearchListPeakMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(PrintSearchList)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

[[maybe_unused]] const bool kTargets =
    AddTargets({}, {{"SearchNoFilterPeakMemory", 150}, {"PrintSearchListPeakMemory", 200}});

}  // namespace
}  // namespace brevano::bench
