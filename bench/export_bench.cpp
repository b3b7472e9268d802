// The patient archive export over 10 000 and 100 000 generated cards: the window shown with its
// grid filled and laid out, then an export command writing "Pazienti.xls" or "Pazienti.xlsx".
// Compare with ExportRawRead, a read of the same archive's bytes.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTableView>
#include <map>
#include <memory>

#include "bench_application.h"
#include "core/patient_archive.h"
#include "generated_folder.h"
#include "patients/ExpClienti.h"
#include "ui/host.h"

namespace brevano::bench {
namespace {

// Says yes to exporting and no to opening the file; nothing else is asked of it.
class ExportAnswers final : public Host {
  public:
    explicit ExportAnswers(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::filesystem::path ProgramFolder() const override { return folder_; }
    void ShowWarning(QWidget*, const QString&) override {}
    void ShowInformation(QWidget*, const QString&) override {}
    void ShowError(QWidget*, const QString&) override {}
    bool AskYesNo(QWidget*, const QString&) override { return (++questions_ % 2) == 1; }
    void ShowPlainMessage(QWidget*, const QString&) override { ++failures; }
    void Open(const QString&) override {}
    QString ChooseFileToOpen(QWidget*, const QString&, const QString&) override { return {}; }
    QString ChooseFolder(QWidget*, const QString&, const QString&) override { return {}; }
    bool RunPrintDialog(QWidget*, QPrinter&) override { return false; }
    int ShowModal(QDialog&) override { return 0; }
    QDateTime Now() const override { return {}; }
    void Terminate() override {}

    int failures = 0;

  private:
    std::filesystem::path folder_;
    int questions_ = 0;
};

const std::filesystem::path& PatientFolder(std::int32_t cards) {
    static std::map<std::int32_t, std::unique_ptr<GeneratedFolder>> folders;
    auto& folder = folders[cards];
    if (!folder) folder = std::make_unique<GeneratedFolder>(GeneratedArchive::Patients, cards);
    return folder->path();
}

void CountCards(benchmark::State& state, std::int32_t cards) {
    state.counters["cards"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * cards, benchmark::Counter::kIsRate);
}

void ExportPatients(benchmark::State& state, const char* command) {
    BenchApplication();
    const auto cards = static_cast<std::int32_t>(state.range(0));
    ExportAnswers host(PatientFolder(cards));
    for (auto _ : state) {
        TfrmExpClienti window(host);
        window.show();
        auto* grid = window.findChild<QTableView*>(QStringLiteral("grdRecords"));
        grid->doItemsLayout();
        QCoreApplication::processEvents();  // the grid paints its first screen
        if (grid->model()->rowCount() != cards) state.SkipWithError("the grid misses cards");
        window.findChild<QAbstractButton*>(QString::fromLatin1(command))->click();
    }
    if (host.failures != 0) state.SkipWithError("the export failed");
    CountCards(state, cards);
}

void ExportRawRead(benchmark::State& state) {
    const auto cards = static_cast<std::int32_t>(state.range(0));
    const std::filesystem::path file = PatientArchivePath(PatientFolder(cards));
    for (auto _ : state) ReadRaw(state, file, 64 * PatientLayout::kSize);
    CountCards(state, cards);
}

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
BENCHMARK(ExportRawRead)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace brevano::bench
