/*
 * Builds the export dialog and connects its four pictures to their actions. Showing the window
 * loads the archive into the grid model; the two export commands hand the model's current rows to
 * the shared export procedure and differ just in the format they pass. The grid, the model and the
 * export all read the same definition, held by reference, so it must outlive the window.
 */
#include "exports/export_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QShowEvent>
#include <QTableView>

#include "exports/export_grid_model.h"
#include "exports/export_procedure.h"
#include "ui/escape_key.h"
#include "ui/hint_bar.h"
#include "ui/picture_button.h"
#include "ui/qt_text.h"
#include "ui/window_look.h"

namespace brevano {
namespace {

const QSize kClientSize(862, 560);
// Centred in the client area with whole-number division: (862 - 837) / 2 = 12 from the left and
// (560 - 533) / 2 = 13 from the top.
const QSize kContainerSize(837, 533);
constexpr int kRowHeight = 21;

const QString kInitialHint = QStringLiteral("Esportazione archivio in Microsoft Excel.");

// The geometry is in the container's coordinates, not the window's. The hint serves both the
// button itself and the hint bar.
struct Command {
    const char* name;
    const char* artwork;
    QRect geometry;
    const char* hint;
};

const Command kEsporta{"cmdEsporta", ":/art/export_spreadsheet.svg", QRect(589, 15, 49, 50),
                       "Esporta l'archivio in formato Microsoft Excel."};
const Command kEsportaXlsx{"cmdEsportaXlsx", ":/art/export_workbook.svg", QRect(652, 15, 49, 50),
                           "Esporta l'archivio in formato Excel moderno (.xlsx)."};
const Command kGuida{"cmdGuida", ":/art/export_guide.svg", QRect(715, 13, 50, 55),
                     "Visualizza la pagina della guida sensibile al contesto."};
const Command kEsci{"cmdEsci", ":/art/export_exit.svg", QRect(779, 15, 40, 50), "Esci da questo ambiente di lavoro."};

QWidget* AddShape(QWidget* parent, const QString& name, const QRect& geometry, const QString& colour) {
    auto* shape = Place(new QWidget(parent), name, geometry);
    shape->setAttribute(Qt::WA_StyledBackground);
    // One arg call fills both places of %1, so the border takes the background's colour.
    shape->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid %1;").arg(colour));
    return shape;
}

void UseSolidBackground(QWidget* window) {
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, QColor(0xEE, 0xED, 0xED));
    window->setPalette(palette);
}

QTableView* AddGrid(QWidget* parent, ExportGridModel* model) {
    auto* grid = Place(new QTableView(parent), QStringLiteral("grdRecords"), QRect(8, 81, 821, 409));
    // The model comes before the column widths: the header has no sections to resize until it is
    // set.
    grid->setModel(model);
    grid->setAlternatingRowColors(true);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setWordWrap(false);
    grid->verticalHeader()->hide();
    // Fixed, uniform rows keep a grid of a hundred thousand cards as quick as a small one.
    grid->verticalHeader()->setMinimumSectionSize(kRowHeight);
    grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // columnCount includes the record number, so section 0 gets its 60 pixels here too.
    for (int section = 0; section < model->columnCount(); ++section) {
        grid->horizontalHeader()->resizeSection(section, model->Column(section).width);
    }
    return grid;
}

}  // namespace

ExportWindow::ExportWindow(Host& host, const ExportDefinition& definition, const ExportWindowText& text,
                           QWidget* parent)
    : QDialog(parent), host_(host), definition_(definition), help_(text.help) {
    setObjectName(text.objectName);
    SetUpFixedWindow(this, text.caption, kClientSize);
    IgnoreEscape(this);  // closed only through cmdEsci
    UseSolidBackground(this);
    QWidget* container = Place(new QWidget(this), QStringLiteral("panContainer"),
                               QRect(QPoint((kClientSize.width() - kContainerSize.width()) / 2,
                                            (kClientSize.height() - kContainerSize.height()) / 2),
                                     kContainerSize));

    // Siblings created later are drawn above earlier ones, so the white band must come before the
    // logo, the hand and the buttons that lie on it. The same holds for shpInfo and panInfo below.
    QWidget* shpSfondo = AddWhiteRectangle(container, QStringLiteral("shpSfondo"), QRect(8, 8, 821, 65));
    QWidget* imgLogo = Place(new Picture(text.banner, container), QStringLiteral("imgLogo"), QRect(13, 13, 505, 55));
    QWidget* icoHand = Place(new Picture(QStringLiteral(":/art/export_hand.svg"), container), QStringLiteral("icoHand"),
                             QRect(537, 27, 40, 26));

    // The model is owned by the window as its Qt parent and has no rows until FormShow fills it.
    model_ = new ExportGridModel(definition.gridColumns, this);
    grdRecords_ = AddGrid(container, model_);

    QWidget* shpInfo = AddShape(container, QStringLiteral("shpInfo"), QRect(8, 497, 821, 30),
                                QStringLiteral("#6A5ACD"));  // slate blue
    QLabel* panInfo = Place(new QLabel(container), QStringLiteral("panInfo"), QRect(18, 503, 801, 18));
    panInfo->setFont(QFont(QStringLiteral("Tahoma"), 12));
    panInfo->setStyleSheet(QStringLiteral("color: white;"));

    auto* hints = new HintBar(panInfo, kInitialHint);
    // The grid's viewport is listed beside the grid because a table view receives mouse events
    // over its cells through the viewport, not through the view itself.
    for (QWidget* background : {static_cast<QWidget*>(this), container, shpSfondo, imgLogo, icoHand, shpInfo,
                                static_cast<QWidget*>(grdRecords_), grdRecords_->viewport()}) {
        hints->AddBackground(background);
    }
    // The pairs refer to the constants above and do not copy them. A new command needs its
    // constant, its handler and a line here.
    const std::pair<const Command&, void (ExportWindow::*)()> commands[] = {
        {kEsporta, &ExportWindow::cmdEsportaClick},
        {kEsportaXlsx, &ExportWindow::cmdEsportaXlsxClick},
        {kGuida, &ExportWindow::cmdGuidaClick},
        {kEsci, &ExportWindow::cmdEsciClick},
    };
    for (const auto& [command, handler] : commands) {
        const QString hint = QString::fromUtf8(command.hint);
        auto* button = Place(new PictureButton(QString::fromLatin1(command.artwork), hint, container),
                             QString::fromLatin1(command.name), command.geometry);
        hints->AddCommand(button, hint);
        connect(button, &PictureButton::clicked, this, handler);
    }
}

void ExportWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Filling again then would throw away the user's edits.
    if (!event->spontaneous()) FormShow();
}

void ExportWindow::FormShow() {
    CenterWindow(this);
    // Each showing from the program reads the archive afresh, so edits made in an earlier showing
    // are replaced.
    model_->Fill(definition_, host_.ProgramFolder());
}

void ExportWindow::cmdEsportaClick() { Export(kXlsFormat); }

void ExportWindow::cmdEsportaXlsxClick() { Export(kXlsxFormat); }

// Commits the open cell editor first, then exports. The order matters because the export reads the
// model, which does not hold the typed text until the commit reaches setData.
void ExportWindow::Export(const ExportFormat& format) {
    // The pictures take no focus, so a cell still being edited is taken as typed so far.
    if (QWidget* editor = grdRecords_->indexWidget(grdRecords_->currentIndex())) {
        // commitData is a protected slot of the view, so it is called by name through the
        // meta-object.
        QMetaObject::invokeMethod(grdRecords_, "commitData", Q_ARG(QWidget*, editor));
    }
    // Rows is a view into the model, not a copy, so the model must not be refilled before the
    // export returns.
    RunSpreadsheetExport(host_, this, definition_.file, format, model_->Rows());
}

void ExportWindow::cmdGuidaClick() { ShowHelpPage(host_, this, help_); }

void ExportWindow::cmdEsciClick() { close(); }

}  // namespace brevano
