// The certificate lists over 100 000 generated certificates: the certificate search from the
// click on "Cerca" until its list is laid out on screen, with no filter and with a name filter,
// and the list of certificates to complete until it is on screen. Compare with
// CertificatesRawRead, a read of the same bytes.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include "bench_application.h"
#include "bench_targets.h"
#include "certificate_folder.h"
#include "certificates/Selezionate.h"
#include "certificates/TrovaCertificati.h"
#include "ui/desktop_host.h"
#include "ui/summary_list.h"

namespace brevano::bench {
namespace {

DesktopHost& CertificateHost() {
    BenchApplication();
    static DesktopHost host(CertificatesAndPatients());
    return host;
}

// Lays the window's list out, lets it paint its first screen and says how many lines it holds.
std::size_t ListedOnScreen(QWidget& window) {
    auto* list = window.findChild<SummaryList*>(QStringLiteral("lstRecords"));
    list->doItemsLayout();
    QCoreApplication::processEvents();
    return list->Lines().size();
}

void CertificateSearchUntilListed(benchmark::State& state, const QString& nameFilter) {
    Host& host = CertificateHost();
    std::size_t listed = 0;
    for (auto _ : state) {
        TfrmTrovaCertificati window(host);
        window.show();
        window.findChild<QLineEdit*>(QStringLiteral("txtPaziente"))->setText(nameFilter);
        window.findChild<QPushButton*>(QStringLiteral("btnCerca"))->click();
        listed = ListedOnScreen(window);
        if (listed == 0) state.SkipWithError("nothing listed");
    }
    state.counters["listed"] = static_cast<double>(listed);
}

void CertificateSearchNoFilter(benchmark::State& state) { CertificateSearchUntilListed(state, {}); }
void CertificateSearchByName(benchmark::State& state) { CertificateSearchUntilListed(state, QStringLiteral("ross")); }

// The window makes its list when created, and shows it sorted.
void CertificatesToCompleteListed(benchmark::State& state) {
    Host& host = CertificateHost();
    std::size_t listed = 0;
    for (auto _ : state) {
        TfrmSelezionate window(host);
        window.show();
        listed = ListedOnScreen(window);
        if (listed == 0) state.SkipWithError("nothing listed");
    }
    state.counters["listed"] = static_cast<double>(listed);
}

BENCHMARK(CertificateSearchNoFilter)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CertificateSearchByName)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(CertificatesToCompleteListed)->Unit(benchmark::kMillisecond)->UseRealTime();

// CertificatesRawRead reads the same certificates.
[[maybe_unused]] const bool kTargets = AddTargets({{"CertificateSearchNoFilter", "CertificatesRawRead", 3.0},
                                                   {"CertificateSearchByName", "CertificatesRawRead", 2.0},
                                                   {"CertificatesToCompleteListed", "CertificatesRawRead", 3.0}});

}  // namespace
}  // namespace brevano::bench
