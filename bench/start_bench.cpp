// From the program's start to its password window on screen, with empty archives and with
// 100 000 patient cards and 100 000 certificates: nothing is read before it is needed, so the
// full archives must not make the start slower.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <optional>

#include "answering_host.h"
#include "app/Password.h"
#include "app/application_windows.h"
#include "bench_application.h"
#include "bench_targets.h"
#include "certificate_folder.h"
#include "generated_folder.h"

namespace brevano::bench {
namespace {

void StartUntilPasswordWindow(benchmark::State& state, const std::filesystem::path& folder) {
    BenchApplication();
    AnsweringHost host(folder);
    for (auto _ : state) {
        std::optional<ApplicationWindows> windows(std::in_place, host);
        windows->Start();
        QCoreApplication::processEvents();  // the password window paints
        if (!windows->Password().isVisible()) state.SkipWithError("no password window");
        state.PauseTiming();  // closing the windows is not part of the start
        windows.reset();
        state.ResumeTiming();
    }
}

void StartWithEmptyArchives(benchmark::State& state) {
    static const GeneratedFolder folder({GeneratedArchive::Patients, GeneratedArchive::Certificates}, 0);
    StartUntilPasswordWindow(state, folder.path());
}

void StartWithFullArchives(benchmark::State& state) { StartUntilPasswordWindow(state, CertificatesAndPatients()); }

BENCHMARK(StartWithEmptyArchives)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(StartWithFullArchives)->Unit(benchmark::kMillisecond)->UseRealTime();

// Equal within the noise of two runs of the same work.
[[maybe_unused]] const bool kTargets = AddTargets({{"StartWithFullArchives", "StartWithEmptyArchives", 1.1}});

}  // namespace
}  // namespace brevano::bench
