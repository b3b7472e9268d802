// Backups of 100 000 patient cards and 100 000 certificates (about 641 MB): a copy with its
// read-back verification beside `zip -r -3` followed by `unzip -t` of the same folder in the
// same run, the copy's peak memory (the archives go in block by block), and the backup window
// opening over ten such copies, whose verifications are remembered.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTreeWidget>
#include <cstdlib>
#include <string>
#include <system_error>

#include "answering_host.h"
#include "app/Backup.h"
#include "backup/backup.h"
#include "backup/backup_settings.h"
#include "backup/verified_copies.h"
#include "bench_application.h"
#include "bench_targets.h"
#include "certificate_folder.h"
#include "core/native_file.h"
#include "peak_memory.h"

namespace brevano::bench {
namespace {

namespace fs = std::filesystem;

constexpr int kCopies = 10;

fs::path Scratch(const std::string& name) {
    return fs::temp_directory_path() / ("brevano-bench-" + name + "-" + std::to_string(CurrentProcessId()));
}

bool MakeCopy(const fs::path& folder, const fs::path& target) {
    return static_cast<bool>(CreateBackup(folder, target, {2026, 12, 15, 9, 30, 0}, "BENCH"));
}

// A program folder whose backup folder holds ten copies of the full archives, each remembered
// as verified as the window remembers the copies it makes.
class TenCopies {
  public:
    TenCopies() : program_(Scratch("copies")) {
        const fs::path folder = program_ / "Backup";
        fs::create_directories(folder);
        const fs::path first = folder / BackupFileName({2026, 12, 1, 18, 0, 0});
        ok_ = MakeCopy(CertificatesAndPatients(), first);
        VerifiedCopies known(folder);
        for (int day = 1; ok_ && day <= kCopies; ++day) {
            const fs::path copy = folder / BackupFileName({2026, 12, day, 18, 0, 0});
            std::error_code error;
            if (day > 1) fs::copy_file(first, copy, error);
            ok_ = !error;
            known.RememberVerified(copy);
        }
    }
    ~TenCopies() {
        std::error_code ignored;
        fs::remove_all(program_, ignored);
    }
    TenCopies(const TenCopies&) = delete;
    TenCopies& operator=(const TenCopies&) = delete;

    const fs::path& program() const { return program_; }
    bool ok() const { return ok_; }

  private:
    fs::path program_;
    bool ok_ = false;
};

const TenCopies& Copies() {
    static const TenCopies copies;
    return copies;
}

void BackupOfFullArchives(benchmark::State& state) {
    const fs::path target = Scratch("backup") += ".zip";
    for (auto _ : state) {
        if (!MakeCopy(CertificatesAndPatients(), target)) state.SkipWithError("the backup failed");
        state.PauseTiming();
        fs::remove(target);
        state.ResumeTiming();
    }
}

// The same folder through Info-ZIP at the same compression level, and its test of the result.
// Only the wall-clock time compares: their processor time is the child processes'.
void ZipAndUnzipTest(benchmark::State& state) {
    const fs::path target = Scratch("zip") += ".zip";
    const std::string command = "cd '" + CertificatesAndPatients().string() + "' && zip -r -3 -q '" + target.string() +
                                "' . && unzip -tq '" + target.string() + "' > /dev/null";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) state.SkipWithError("zip or unzip failed (are they installed?)");
        state.PauseTiming();
        fs::remove(target);
        state.ResumeTiming();
    }
}

bool BackupScenario(const fs::path& folder) {
    const fs::path target = Scratch("peak") += ".zip";
    const bool made = MakeCopy(folder, target);
    std::error_code ignored;
    fs::remove(target, ignored);
    return made;
}

[[maybe_unused]] const bool kScenarios = AddPeakScenario("backup", BackupScenario);

void BackupPeakMemory(benchmark::State& state) { MeasurePeak(state, "backup", CertificatesAndPatients()); }

void BackupWindowOpening(benchmark::State& state) {
    BenchApplication();
    if (!Copies().ok()) state.SkipWithError("the copies could not be made");
    AnsweringHost host(Copies().program());
    for (auto _ : state) {
        TfrmBackup window(host);
        window.show();  // lists the copies
        if (window.findChild<QTreeWidget*>(QStringLiteral("lstCopie"))->topLevelItemCount() != kCopies)
            state.SkipWithError("copies missing from the list");
        state.PauseTiming();
        window.close();
        state.ResumeTiming();
    }
}

// What the window did for each copy every time it opened.
void VerifyOneCopy(benchmark::State& state) {
    const fs::path copy = Copies().program() / "Backup" / BackupFileName({2026, 12, 1, 18, 0, 0});
    for (auto _ : state) {
        if (!VerifyBackup(copy)) state.SkipWithError("the copy does not verify");
    }
}

BENCHMARK(BackupOfFullArchives)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(ZipAndUnzipTest)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BackupPeakMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BackupWindowOpening)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(VerifyOneCopy)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

[[maybe_unused]] const bool kTargets =
    AddTargets({{"BackupOfFullArchives", "ZipAndUnzipTest", 1.0}}, {{"BackupPeakMemory", 64}});

}  // namespace
}  // namespace brevano::bench
