#include "exports/xlsx_export.h"

#include <xlsxwriter.h>

#include <atomic>
#include <string>
#include <system_error>

#include "core/file_replacer.h"
#include "core/native_file.h"
#include "core/text_codec.h"
#include "core/utf8_path.h"

namespace brevano {
namespace {

// libxlsxwriter writes a whole file by its name, so the workbook is made in the system's
// temporary folder and then copied over the target through a temporary file beside it.
class ScratchFile {
  public:
    explicit ScratchFile(const std::filesystem::path& target) {
        static std::atomic<unsigned> counter{0};
        std::error_code error;
        const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
        if (error) return;
        path_ = folder / ("brevano-" + std::to_string(CurrentProcessId()) + "-" + std::to_string(counter++) + "-");
        path_ += target.filename();
    }
    ~ScratchFile() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove(path_, ignored);
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    // Empty when the system has no temporary folder.
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

bool WriteText(lxw_worksheet* sheet, std::size_t row, std::size_t column, std::string_view text, lxw_format* format) {
    const std::string cell = SpreadsheetCellText(text);
    // An empty cell stays unwritten; its column's text format still holds for what is typed later.
    return cell.empty() || worksheet_write_string(sheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(column),
                                                  cell.c_str(), format) == LXW_NO_ERROR;
}

bool FillWorkbook(lxw_workbook* workbook, std::string_view sheetName, std::span<const SpreadsheetColumn> columns,
                  std::span<const SpreadsheetRow> rows) {
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, SpreadsheetCellText(sheetName).c_str());
    if (!sheet || columns.empty()) return false;
    lxw_format* header = workbook_add_format(workbook);
    format_set_bold(header);
    lxw_format* text = workbook_add_format(workbook);
    format_set_num_format(text, "@");

    for (std::size_t column = 0; column < columns.size(); ++column) {
        const auto index = static_cast<lxw_col_t>(column);
        // The header cells' widths are pixels, as in the HTML table.
        if (worksheet_set_column_pixels(sheet, index, index, static_cast<std::uint32_t>(columns[column].width), text) !=
                LXW_NO_ERROR ||
            !WriteText(sheet, 0, column, columns[column].caption, header)) {
            return false;
        }
    }
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            if (!WriteText(sheet, row + 1, column, rows[row][column], text)) return false;
        }
    }
    worksheet_freeze_panes(sheet, 1, 0);
    return worksheet_autofilter(sheet, 0, 0, static_cast<lxw_row_t>(rows.size()),
                                static_cast<lxw_col_t>(columns.size() - 1)) == LXW_NO_ERROR;
}

bool WriteWorkbook(const std::filesystem::path& file, std::string_view sheetName,
                   std::span<const SpreadsheetColumn> columns, std::span<const SpreadsheetRow> rows) {
    lxw_workbook_options options{};
    // Rows go to disk as they are written: a hundred thousand cards take little memory.
    options.constant_memory = LXW_TRUE;
    lxw_workbook* workbook = workbook_new_opt(PathToUtf8(file).c_str(), &options);
    if (!workbook) return false;
    const bool filled = FillWorkbook(workbook, sheetName, columns, rows);
    // Closing writes the file and frees the workbook, also after a failure.
    return workbook_close(workbook) == LXW_NO_ERROR && filled;
}

}  // namespace

bool WriteXlsxFile(const std::filesystem::path& file, std::string_view sheetName,
                   std::span<const SpreadsheetColumn> columns, std::span<const SpreadsheetRow> rows) {
    const ScratchFile scratch(file);
    return !scratch.path().empty() && WriteWorkbook(scratch.path(), sheetName, columns, rows) &&
           CopyFileReplacing(scratch.path(), file);
}

}  // namespace brevano
