// The shape both archive export windows share: a banner with four commands, the grid of the
// whole archive filled when shown, and the hint bar.
#pragma once

#include <QDialog>

#include "exports/export_definition.h"
#include "ui/help_page.h"
#include "ui/host.h"

class QLabel;
class QTableView;

namespace brevano {

class ExportGridModel;
struct ExportFormat;
class PictureButton;

// What tells the two export windows apart.
struct ExportWindowText {
    QString objectName;
    QString caption;
    QString banner;  // artwork of the top band
    HelpTopic help;
};

class ExportWindow : public QDialog {
    Q_OBJECT
  public:
    ExportWindow(Host& host, const ExportDefinition& definition, const ExportWindowText& text, QWidget* parent);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void FormShow();
    void cmdEsportaClick();
    void cmdEsportaXlsxClick();
    void cmdGuidaClick();
    void cmdEsciClick();
    void Export(const ExportFormat& format);

    Host& host_;
    const ExportDefinition& definition_;
    HelpTopic help_;
    ExportGridModel* model_;
    QTableView* grdRecords_;
};

}  // namespace brevano
