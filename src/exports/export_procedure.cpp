#include "exports/export_procedure.h"

#include <QString>

#include "core/utf8_path.h"
#include "ui/host.h"
#include "ui/program_folder.h"
#include "ui/qt_text.h"

namespace brevano {
namespace {

const QString kAskExport = QStringLiteral(
    "L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero di schede presenti in "
    "archivio.\r\n\r\nSi vuole esportare i dati adesso?");
const QString kAskOpen =
    QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
const QString kExportFailed = QStringLiteral(
    "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file di Excel non sia già "
    "aperto.");

}  // namespace

void RunSpreadsheetExport(Host& host, QWidget* window, const ExportDefinition& definition,
                          std::span<const SpreadsheetRow> rows) {
    if (!host.AskYesNo(window, kAskExport)) return;
    const std::filesystem::path file = host.ProgramFolder() / PathFromUtf8(definition.fileName);
    if (!WriteSpreadsheetFile(file, definition.sheetName, definition.fileColumns, rows)) {
        host.ShowPlainMessage(window, kExportFailed);
        return;
    }
    if (host.AskYesNo(window, kAskOpen)) host.Open(QuotedProgramFile(host, ToQString(definition.fileName)));
}

}  // namespace brevano
