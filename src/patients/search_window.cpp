/*
 * Runs a search dialog as two pages laid over each other: the filters first, then the list of
 * results. A click on the search button passes the typed texts to Search, loads the lines it
 * returns into the result page and, if the archive reported no failure, swaps the pages. A double
 * click hands the selected line to OpenLine and closes the dialog. Every accept or reject passes
 * through done, which empties the list and hides the waiting text.
 */
#include "patients/search_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "ui/formats.h"
#include "ui/qt_text.h"
#include "ui/window_look.h"

namespace brevano {
namespace {

// Both pages take this same rectangle, so one has to be hidden whenever the other is shown.
const QRect kPanel(14, 15, 833, 529);

const QString kFilterExplanation = QStringLiteral(
    "Digitare nei campi desiderati una o più parole consecutive presenti nelle schede cercate e "
    "premere Cerca. Lasciare vuoti gli altri campi: se ne possono usare uno o più insieme.");

}  // namespace

SearchWindow::SearchWindow(Host& host, const SearchWindowTexts& texts, const std::vector<FilterCaption>& filters,
                           QWidget* owner)
    : QDialog(owner), host_(host), sorted_(texts.sorted) {
    FormCreate();
    SetUpFixedWindow(this, texts.caption, QSize(862, 560));
    // These two labels are never seen: they hold the mode set by SetMode and the number of active
    // filters from the last search.
    lblMemory_ = Place(new QLabel(this), QStringLiteral("lblMemory"), QRect(0, 0, 0, 0));
    lblConta_ = Place(new QLabel(this), QStringLiteral("lblConta"), QRect(0, 0, 0, 0));
    lblMemory_->hide();
    lblConta_->hide();

    panAvvio_ = AddListPanel(this, QStringLiteral("panAvvio"), kPanel);
    filters_ = new SearchFilterPanel(texts.filterTitle, kFilterExplanation, filters, panAvvio_);

    panContainer_ = new ResultPanel(
        host_,
        {texts.resultTitle, QStringLiteral("Fare doppio clic sulla voce in elenco per richiamare la scheda"),
         texts.printTitle, true},
        QStringLiteral("panContainer"), this);
    panContainer_->setGeometry(kPanel);
    panContainer_->hide();

    // reject ends in done, so both close buttons get the same cleanup as a double click.
    connect(&filters_->CloseButton(), &QPushButton::clicked, this, &QDialog::reject);
    connect(&panContainer_->CloseButton(), &QPushButton::clicked, this, &QDialog::reject);
    connect(&filters_->SearchButton(), &QPushButton::clicked, this, &SearchWindow::btnCercaClick);
    connect(&panContainer_->List(), &SummaryList::DoubleClicked, this, &SearchWindow::lstRecordsDblClick);
}

void SearchWindow::SetMode(const QString& mode) { lblMemory_->setText(mode); }

void SearchWindow::FormCreate() { ApplyProcessFormats(); }

void SearchWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored; they must not centre the window again or reset the find box.
    if (!event->spontaneous()) FormShow();
}

void SearchWindow::FormShow() {
    CenterWindow(this);
    panContainer_->ResetFind();
    filters_->FocusFirstFilter();
}

void SearchWindow::done(int result) {
    FormClose();
    QDialog::done(result);
}

void SearchWindow::FormClose() {
    panContainer_->List().Clear();
    filters_->HideWaiting();
}

void SearchWindow::btnCercaClick() {
    std::size_t activeFilters = 0;
    LineList lines;
    const ArchiveStatus status = Search(filters_->Typed(), activeFilters, lines);
    lblConta_->setNum(static_cast<int>(activeFilters));
    // The lines are loaded before the status is tested, so those gathered before a failure reach
    // the list too. They are moved, so the local list must not be used afterwards.
    panContainer_->ShowLines(std::move(lines), sorted_);
    // On a failure the filter page stays in front with its texts untouched.
    if (!status) {
        host_.ShowPlainMessage(this, ToQString(ArchiveFailureMessage(status.failure())));
        return;
    }
    panAvvio_->hide();
    panContainer_->show();
    panContainer_->FindBox().clear();
    panContainer_->FindBox().setFocus();
}

void SearchWindow::lstRecordsDblClick() {
    // A failure closes the window silently; what was handed over before it stays.
    if (const std::optional<std::size_t> selected = panContainer_->List().Selected()) {
        // This has to come before accept, because closing clears the list the line is read from.
        // With no line selected nothing is opened, yet the window still closes.
        OpenLine(panContainer_->List().Lines()[*selected], TrimBlanks(lblMemory_->text()));
    }
    accept();
}

}  // namespace brevano
