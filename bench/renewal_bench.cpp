// The register of certificates to renew over 100 000 certificates and 100 000 patient cards:
// the register made (certificates read, the latest of each person kept, telephones joined),
// the window opened until its list is on screen, and the launcher's count. Compare with
// RenewalRawRead, a read of both archives' bytes.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench_application.h"
#include "bench_targets.h"
#include "certificate_folder.h"
#include "certificates/Scadenze.h"
#include "certificates/renewal_register.h"
#include "core/certificate_archive.h"
#include "core/patient_archive.h"
#include "generated_folder.h"
#include "ui/desktop_host.h"
#include "ui/summary_list.h"

namespace brevano::bench {
namespace {

const std::filesystem::path& BothArchives() { return CertificatesAndPatients(); }

// The generated dates of issue run from 2020 to 2026: about one certificate in forty is due.
constexpr CalendarDate kToday{2026, 6, 15};

void CountCards(benchmark::State& state) {
    state.counters["cards"] = benchmark::Counter(static_cast<double>(state.iterations()) * 2 * kCertificateCards,
                                                 benchmark::Counter::kIsRate);
}

void RenewalRegisterMade(benchmark::State& state) {
    const std::filesystem::path& folder = BothArchives();
    std::size_t due = 0;
    for (auto _ : state) {
        RenewalRegister built;
        if (!BuildRenewalRegister(folder, kToday, {}, built)) state.SkipWithError("the register failed");
        due = built.due.size();
    }
    state.counters["due"] = static_cast<double>(due);
    CountCards(state);
}

// The window as the certificate window opens it, until its list is laid out on screen.
void RenewalWindowListed(benchmark::State& state) {
    BenchApplication();
    static DesktopHost host(BothArchives());
    struct : CertificateCardTarget {
        void ShowCertificateRecord(const TSchedaCertificato&, int) override {}
    } card;
    std::size_t listed = 0;
    for (auto _ : state) {
        TfrmScadenze window(host, card);
        window.show();
        auto* list = window.findChild<SummaryList*>(QStringLiteral("lstRecords"));
        list->doItemsLayout();
        QCoreApplication::processEvents();  // the list paints its first screen
        listed = list->Lines().size();
    }
    state.counters["listed"] = static_cast<double>(listed);
    CountCards(state);
}

void LauncherCount(benchmark::State& state) {
    const std::filesystem::path& folder = BothArchives();
    int count = 0;
    for (auto _ : state) {
        const ArchiveResult<int> counted = CountComingRenewals(folder, kToday, 30);
        if (!counted) state.SkipWithError("the count failed");
        count = counted ? *counted : 0;
    }
    state.counters["count"] = count;
}

void RenewalRawRead(benchmark::State& state) {
    const std::filesystem::path certificates = CertificateArchivePath(BothArchives());
    const std::filesystem::path patients = PatientArchivePath(BothArchives());
    for (auto _ : state) {
        ReadRaw(state, certificates, CertificateLayout::kSize);
        ReadRaw(state, patients, PatientLayout::kSize);
    }
    CountCards(state);
}

void CertificatesRawRead(benchmark::State& state) {
    const std::filesystem::path certificates = CertificateArchivePath(BothArchives());
    for (auto _ : state) ReadRaw(state, certificates, CertificateLayout::kSize);
}

BENCHMARK(RenewalRegisterMade)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(RenewalWindowListed)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(RenewalRawRead)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(LauncherCount)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(CertificatesRawRead)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// The register must read both archives (the telephones come from the patient cards); the
// launcher's count reads the certificates only.
[[maybe_unused]] const bool kTargets = AddTargets({{"RenewalRegisterMade", "RenewalRawRead", 3.0},
                                                   {"RenewalWindowListed", "RenewalRawRead", 3.0},
                                                   {"LauncherCount", "CertificatesRawRead", 2.0}});

}  // namespace
}  // namespace brevano::bench
