/*
 * Shows a report's prepared pages in a dialog: a canvas inside a scroll area stacks the sheets,
 * and a bar of controls above it acts on them. A zoom choice goes from the combo's item data
 * through Zoom() to the canvas, which takes a new fixed size and repaints, so the scroll bars
 * follow. Printing is left to the callback given to the constructor.
 */
#include "report/report_preview.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>
#include <array>

#include "report/report_painter.h"

namespace brevano {
namespace {

constexpr int kGap = 16;  // pixels around and between the sheets
// 100 has to stay in the list: the constructor selects the entry whose data is 1.0, the zoom the
// canvas starts with.
constexpr std::array<int, 6> kZoomPercents = {50, 75, 100, 125, 150, 200};

// The sheets one under the other; only those in view are drawn, so long lists stay quick.
class PreviewCanvas final : public QWidget {
  public:
    PreviewCanvas(std::vector<PreparedPage> pages, QWidget* parent) : QWidget(parent), pages_(std::move(pages)) {
        setObjectName(QStringLiteral("pagAnteprima"));
        SetZoom(1.0);
    }

    // The height starts with one gap and adds another after each sheet. At 96 dpi and zoom 1, two
    // sheets of 297 by 210 mm measure 1123 by 794 pixels each, so the canvas becomes 1155 by 1636.
    // Without pages it is just the gaps, 32 by 16.
    void SetZoom(double zoom) {
        zoom_ = zoom;
        int width = 0;
        int height = kGap;
        for (const PreparedPage& page : pages_) {
            const QSize sheet = SheetSize(page);
            width = std::max(width, sheet.width());
            height += sheet.height() + kGap;
        }
        setFixedSize(width + 2 * kGap, height);
        update();
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), QColor(128, 128, 128));
        int top = kGap;
        for (const PreparedPage& page : pages_) {
            const QRect sheet(QPoint((width() - SheetSize(page).width()) / 2, top), SheetSize(page));
            // Advanced before the skip below, or the sheets after one out of view would move up;
            // the steps match the height SetZoom adds up.
            top += sheet.height() + kGap;
            if (!sheet.intersects(event->rect())) continue;
            painter.fillRect(sheet.translated(3, 3), QColor(64, 64, 64));
            painter.fillRect(sheet, Qt::white);
            // Clip, shift and scale accumulate on the painter, so they are undone before the next
            // sheet. The clip comes first because sheet is in unscaled widget coordinates.
            painter.save();
            painter.setClipRect(sheet);
            painter.translate(sheet.topLeft());
            // Zoom alone: PaintPage already turns millimetres into pixels by the device's
            // resolution, which SheetSize has to include itself.
            painter.scale(zoom_, zoom_);
            PaintPage(painter, page);
            painter.restore();
        }
    }

  private:
    QSize SheetSize(const PreparedPage& page) const {
        const double pixelsPerMm = logicalDpiX() / 25.4 * zoom_;
        return QSizeF(page.paper * pixelsPerMm).toSize();
    }

    std::vector<PreparedPage> pages_;
    double zoom_ = 1.0;
};

QPushButton* AddButton(QHBoxLayout* bar, const char* name, const QString& text) {
    auto* button = new QPushButton(text);
    button->setObjectName(QString::fromLatin1(name));
    // In a QDialog, push buttons are auto-default unless told otherwise, and Enter could then
    // press Stampa.
    button->setAutoDefault(false);
    bar->addWidget(button);
    return button;
}

}  // namespace

ReportPreview::ReportPreview(const Report& prepared, std::function<void(QWidget*)> print, QWidget* parent)
    : QDialog(parent), print_(std::move(print)) {
    setObjectName(QStringLiteral("frmAnteprima"));
    setWindowTitle(QStringLiteral(" Anteprima di stampa - ") + prepared.Name());
    resize(1000, 760);

    auto* bar = new QHBoxLayout;
    btnStampa_ = AddButton(bar, "btnStampa", QStringLiteral("Stampa"));
    cboZoom_ = new QComboBox;
    cboZoom_->setObjectName(QStringLiteral("cboZoom"));
    for (const int percent : kZoomPercents) cboZoom_->addItem(QStringLiteral("%1 %").arg(percent), percent / 100.0);
    // Selected before the signal is connected: cboZoomChange uses canvas_, which does not exist
    // yet.
    cboZoom_->setCurrentIndex(cboZoom_->findData(1.0));
    bar->addWidget(cboZoom_);
    btnSchermoIntero_ = AddButton(bar, "btnSchermoIntero", QStringLiteral("Schermo intero"));
    btnSchermoIntero_->setCheckable(true);
    auto* pages = new QLabel(QStringLiteral("Pagine: %1").arg(prepared.PreparedPages().size()));
    pages->setObjectName(QStringLiteral("lblPagine"));
    bar->addWidget(pages);
    bar->addStretch();
    btnChiudi_ = AddButton(bar, "btnChiudi", QStringLiteral("Chiudi"));

    canvas_ = new PreviewCanvas(prepared.PreparedPages(), this);
    scrPagine_ = new QScrollArea;
    scrPagine_->setObjectName(QStringLiteral("scrPagine"));
    // The scroll area takes ownership of the canvas and, not being widget-resizable, leaves its
    // size to SetZoom.
    scrPagine_->setWidget(canvas_);
    scrPagine_->setAlignment(Qt::AlignHCenter);
    scrPagine_->setBackgroundRole(QPalette::Dark);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(scrPagine_);

    connect(btnStampa_, &QPushButton::clicked, this, &ReportPreview::btnStampaClick);
    connect(cboZoom_, &QComboBox::currentIndexChanged, this, &ReportPreview::cboZoomChange);
    connect(btnSchermoIntero_, &QPushButton::clicked, this, &ReportPreview::btnSchermoInteroClick);
    connect(btnChiudi_, &QPushButton::clicked, this, &QDialog::accept);
}

void ReportPreview::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    wasShown_ = true;
}

double ReportPreview::Zoom() const { return cboZoom_->currentData().toDouble(); }

// print_ must hold a function, as calling an empty std::function throws.
void ReportPreview::btnStampaClick() { print_(this); }

// The cast holds because the constructor puts nothing but a PreviewCanvas into canvas_.
void ReportPreview::cboZoomChange() { static_cast<PreviewCanvas*>(canvas_)->SetZoom(Zoom()); }

void ReportPreview::btnSchermoInteroClick() {
    // A checkable button toggles before it emits clicked, so this is already the new state.
    if (btnSchermoIntero_->isChecked()) {
        showFullScreen();
    } else {
        showNormal();
    }
}

}  // namespace brevano
