/*
 * Runs one export from first question to opened file, whatever the format. The format supplies the
 * extension, the question and the writer, so the procedure has no branch per file type. Refusing
 * the first question ends it before anything is written, and a failed write ends it with a
 * message.
 */
#include "exports/export_procedure.h"

#include "core/utf8_path.h"
#include "exports/xlsx_export.h"
#include "ui/host.h"
#include "ui/program_folder.h"
#include "ui/qt_text.h"

namespace brevano {
namespace {

const QString kAskExport = QStringLiteral(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede presenti in "
    "archivio.\r\n\r\nSi vuole esportare i dati adesso?");
// The modern file's question names it, so the two exports are told apart.
const QString kAskExportNamingFile = QStringLiteral(
    "L'esportazione dei dati nel file di Excel \"%1\" può richiedere diversi minuti a seconda del numero di schede "
    "presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
const QString kAskOpen =
    QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
const QString kExportFailed = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file di Excel non sia già "
    "aperto.");

}  // namespace

// The lambdas capture nothing, which lets them convert to the plain function pointers of
// ExportFormat.
const ExportFormat kXlsFormat{".xls", [](const QString&) { return kAskExport; }, WriteSpreadsheetFile};
const ExportFormat kXlsxFormat{".xlsx", [](const QString& fileName) { return kAskExportNamingFile.arg(fileName); },
                               WriteXlsxFile};

void RunSpreadsheetExport(Host& host, QWidget* window, const SpreadsheetFile& file, const ExportFormat& format,
                          std::span<const SpreadsheetRow> rows) {
    // The stem "Pazienti" with ".xlsx" gives "Pazienti.xlsx", used for the question, the written
    // path and the opening.
    const std::string fileName = std::string(file.fileStem) + std::string(format.extension);
    if (!host.AskYesNo(window, format.askExport(ToQString(fileName)))) return;
    if (!format.write(host.ProgramFolder() / PathFromUtf8(fileName), file.sheetName, file.columns, rows)) {
        host.ShowPlainMessage(window, kExportFailed);
        return;
    }
    // Reached after a successful write, so the file offered is the one just written.
    if (host.AskYesNo(window, kAskOpen)) host.Open(QuotedProgramFile(host, ToQString(fileName)));
}

}  // namespace brevano
