// The certificate lists over 100 000 generated certificates: the certificate search from
// opening the window and the click on "Cerca" until its list is laid out on screen, with no
// filter and with a name filter, and the list of certificates to complete from opening its
// window until it is on screen. Compare with ListsRawRead, a read of the same bytes.
#include <benchmark/benchmark.h>

#include <optional>

#include "bench_application.h"
#include "bench_targets.h"
#include "certificate_folder.h"
#include "certificates/Selezionate.h"
#include "certificates/TrovaCertificati.h"
#include "core/certificate_archive.h"
#include "generated_folder.h"
#include "listed_on_screen.h"
#include "ui/desktop_host.h"

namespace brevano::bench {
namespace {

DesktopHost& CertificateHost() {
    BenchApplication();
    static DesktopHost host(CertificatesAndPatients());
    return host;
}

// A raw read of the listed archive, measured just before the lists: a figure taken minutes
// earlier, before other benchmarks have written their files, meets another machine.
void ListsRawRead(benchmark::State& state) {
    const std::filesystem::path file = CertificateArchivePath(CertificateHost().ProgramFolder());
    for (auto _ : state) ReadRaw(state, file, CertificateLayout::kSize);
}

void CertificateSearchNoFilter(benchmark::State& state) {
    SearchUntilListed<TfrmTrovaCertificati>(state, CertificateHost(), {});
}
void CertificateSearchByName(benchmark::State& state) {
    SearchUntilListed<TfrmTrovaCertificati>(state, CertificateHost(), QStringLiteral("ross"));
}

// The window as the certificate window opens it: it makes its list when created, sorted.
void CertificatesToCompleteListed(benchmark::State& state) {
    Host& host = CertificateHost();
    struct : CertificateCardTarget {
        void ShowCertificateRecord(const TSchedaCertificato&, int) override {}
    } card;
    std::size_t listed = 0;
    for (auto _ : state) {
        std::optional<TfrmSelezionate> window(std::in_place, host, card);
        window->show();
        ListedOnScreen(state, window, listed);
    }
    state.counters["listed"] = static_cast<double>(listed);
}

BENCHMARK(ListsRawRead)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
// Long enough for several searches in each figure: the first one in a process is slower.
BENCHMARK(CertificateSearchNoFilter)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->MinTime(2);
BENCHMARK(CertificateSearchByName)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->MinTime(2);
BENCHMARK(CertificatesToCompleteListed)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->MinTime(2);

[[maybe_unused]] const bool kTargets = AddTargets({{"CertificateSearchNoFilter", "ListsRawRead", 3.0},
                                                   {"CertificateSearchByName", "ListsRawRead", 2.0},
                                                   {"CertificatesToCompleteListed", "ListsRawRead", 3.0}});

}  // namespace
}  // namespace brevano::bench
