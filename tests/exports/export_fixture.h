// The two export windows in a fresh program folder, with their archives laid through the core,
// and ways to read what the grid shows and what the file holds.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCursor>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "certificates/ExpCertificati.h"
#include "core/certificate_archive.h"
#include "core/patient_archive.h"
#include "core/text_codec.h"
#include "patients/ExpClienti.h"
#include "support/scripted_host.h"
#include "support/temp_folder.h"
#include "support/widget_driving.h"

namespace brevano::test {

template <typename Record, typename Field>
Record MakeRecord(std::initializer_list<std::pair<Field, std::string>> fields) {
    Record record;
    for (const auto& [field, text] : fields) record.SetText(field, text);
    return record;
}

template <typename Archive, typename Record>
void Store(const std::filesystem::path& folder, const std::vector<Record>& records) {
    ArchiveResult<Archive> archive = Archive::Open(folder, ArchiveAccess::Write);
    ASSERT_TRUE(archive);
    for (const Record& record : records) ASSERT_TRUE(archive->Append(record));
    ASSERT_TRUE(archive->Close());
}

inline void StorePatients(const std::filesystem::path& folder, const std::vector<TSchedaPaziente>& cards) {
    Store<PatientArchive>(folder, cards);
}
inline void StoreCertificates(const std::filesystem::path& folder, const std::vector<TSchedaCertificato>& cards) {
    Store<CertificateArchive>(folder, cards);
}

// A stored certificate with the given person, residence and flag; the rest as a doctor fills it.
inline TSchedaCertificato Certificate(const char* name, const char* residence, bool completato) {
    using C = CertificateField;
    auto record = MakeRecord<TSchedaCertificato, CertificateField>({
        {C::StudioDent, "Studio Medico"},
        {C::Medico, "Dott. Mario Rossi"},
        {C::Codice, "FC-12345"},
        {C::Paziente, name},
        {C::LuogoNasc, "Forlì"},
        {C::DataNasc, "03/11/2011"},
        {C::Residenza, residence},
        {C::DataECG, "10/12/2026"},
        {C::Luogo, "Cesena"},
        {C::Data, "15/12/2026"},
    });
    record.SetFlag(C::Completato, completato);
    return record;
}

inline QTableView& Grid(const QWidget& window) { return Find<QTableView>(window, "grdRecords"); }

// Every cell as the grid shows it, row by row, the record number first.
inline std::vector<std::vector<QString>> GridTexts(const QWidget& window) {
    const QAbstractItemModel& model = *Grid(window).model();
    std::vector<std::vector<QString>> rows(static_cast<std::size_t>(model.rowCount()));
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            rows[static_cast<std::size_t>(row)].push_back(model.index(row, column).data().toString());
        }
    }
    return rows;
}

inline std::vector<QString> GridHeaders(const QWidget& window) {
    const QAbstractItemModel& model = *Grid(window).model();
    std::vector<QString> headers;
    for (int column = 0; column < model.columnCount(); ++column) {
        headers.push_back(model.headerData(column, Qt::Horizontal).toString());
    }
    return headers;
}

// The cells of the file, row by row, header row first, as UTF-8 text with entities left as
// written.
inline std::vector<std::vector<std::string>> FileCells(const std::string& windows1252) {
    const std::string text = Windows1252ToUtf8(windows1252);
    std::vector<std::vector<std::string>> rows;
    for (std::size_t row = text.find("<tr>"); row != std::string::npos; row = text.find("<tr>", row)) {
        const std::size_t rowEnd = text.find("</tr>", row);
        if (rowEnd == std::string::npos) break;
        rows.emplace_back();
        for (std::size_t cell = text.find("<td", row); cell < rowEnd; cell = text.find("<td", cell)) {
            const std::size_t textStart = text.find('>', cell) + 1;
            const std::size_t textEnd = text.find("</td>", textStart);
            rows.back().push_back(text.substr(textStart, textEnd - textStart));
            cell = textEnd;
        }
        row = rowEnd;
    }
    return rows;
}

// Opens the cell's editor with a double-click, replaces its text by typing and confirms with
// Return, as a person does.
inline void EditCell(QWidget& window, int row, int column, const QString& text, bool confirm = true) {
    QTableView& grid = Grid(window);
    const QModelIndex index = grid.model()->index(row, column);
    grid.scrollTo(index);
    const QPoint centre = grid.visualRect(index).center();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, centre);
    auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(index));
    if (!editor) return;
    editor->selectAll();
    TypeText(editor, text);
    if (!confirm) return;
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the view takes the text in a queued call
}

inline void Click(const QWidget& window, const char* command) {
    QTest::mouseClick(&Find<QAbstractButton>(window, command), Qt::LeftButton);
}

// A fresh program folder, a scripted host and, once Open is called, the export window shown.
template <typename Window>
class ExportTest : public testing::Test {
  protected:
    ExportTest() : host(folder.path()) { QCursor::setPos(QPoint(5000, 5000)); }

    Window& Open() {
        window = std::make_unique<Window>(host);
        ShowActive(*window);
        return *window;
    }

    TempFolder folder;
    ScriptedHost host;
    std::unique_ptr<Window> window;
};

}  // namespace brevano::test
