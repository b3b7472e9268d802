// What the two search windows share: the filter panel first, then, after a search that reached
// its end, the result panel with its count, find, print and double-click; the mode word the
// opener writes into lblMemory. Each window says how it searches and what a chosen line opens.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "core/archive_result.h"
#include "patients/search_filter_panel.h"
#include "ui/host.h"
#include "ui/result_panel.h"

class QLabel;

namespace brevano {

struct SearchWindowTexts {
    QString caption;
    QString filterTitle;  // the heading above the filters
    QString resultTitle;  // the heading above the list
    QString printTitle;   // the title of the printed list
    bool sorted = false;  // the list's order: sorted, or as the archive gives the records
};

class SearchWindow : public QDialog {
    Q_OBJECT
  public:
    // The opener's mode word, kept in lblMemory.
    void SetMode(const QString& mode);

  protected:
    SearchWindow(Host& host, const SearchWindowTexts& texts, const std::vector<FilterCaption>& filters, QWidget* owner);

    // The lines of the records the typed filters match, and how many filters took part.
    // After a failure lines holds those found before it.
    virtual ArchiveStatus Search(const std::vector<std::string>& typed, std::size_t& activeFilters,
                                 LineList& lines) = 0;
    // Hands every record with this line, trimmed, to the opener, as mode asks.
    virtual void OpenLine(std::string_view line, const QString& mode) = 0;

    void showEvent(QShowEvent* event) override;
    void done(int result) override;

    Host& host_;

  private:
    void FormCreate();
    void FormShow();
    void FormClose();
    void btnCercaClick();
    void lstRecordsDblClick();

    bool sorted_;
    QLabel* lblMemory_;
    QLabel* lblConta_;
    QWidget* panAvvio_;
    SearchFilterPanel* filters_;
    ResultPanel* panContainer_;
};

}  // namespace brevano
