/*
 * Lays out the filter page of a search window on a panel supplied by the caller and reports what
 * was typed into it. The constructor makes one label and edit per caption, stores the edits in the
 * order given, and that one order drives the Return chain, the first focus and the texts handed
 * back. An event filter on the search button shows the waiting label, which stays up until
 * HideWaiting is called.
 */
#include "patients/search_filter_panel.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/field_behaviour.h"
#include "ui/result_panel.h"
#include "ui/window_look.h"

namespace brevano {
namespace {

// Two filters a row, in the order of the Return-key chain.
QRect FilterGeometry(std::size_t i) { return {i % 2 == 0 ? 32 : 424, 112 + static_cast<int>(i / 2) * 72, 376, 30}; }

}  // namespace

SearchFilterPanel::SearchFilterPanel(const QString& title, const QString& explanation,
                                     const std::vector<FilterCaption>& filters, QWidget* panel)
    : QObject(panel) {
    AddPanelHeading(panel, title, explanation);
    for (std::size_t i = 0; i < filters.size(); ++i) {
        const QRect field = FilterGeometry(i);
        // The label takes the edit's name with its first three characters replaced, so
        // "txtPaziente" gives "lblPaziente". Its box starts 22 pixels above the edit and is 20
        // high, which leaves a gap of 2.
        auto* caption = Place(new QLabel(filters[i].caption, panel), QStringLiteral("lbl") + filters[i].control.mid(3),
                              field.translated(0, -22).adjusted(0, 0, 0, -10));
        caption->setFont(LabelFont());
        auto* edit = Place(new QLineEdit(panel), filters[i].control, field);
        edit->setFont(FieldFont());
        caption->setBuddy(edit);
        AddHighlightFrame(edit);
        filters_.push_back(edit);
    }
    InstallReturnChain(std::vector<QWidget*>(filters_.begin(), filters_.end()));

    btnAnnulla_ = AddListButton(panel, QStringLiteral("btnAnnulla"), QStringLiteral("Chiudi"), QRect(16, 478, 148, 36));
    lblAttendere_ = Place(new QLabel(QStringLiteral("Ricerca schede in corso. Attendere..."), panel),
                          QStringLiteral("lblAttendere"), QRect(176, 486, 481, 20));
    lblAttendere_->setFont(LabelFont());
    lblAttendere_->setAlignment(Qt::AlignCenter);
    lblAttendere_->setStyleSheet(QStringLiteral("color: #008B8B;"));
    lblAttendere_->hide();
    btnCerca_ = AddListButton(panel, QStringLiteral("btnCerca"), QStringLiteral("Cerca"), QRect(669, 478, 148, 36));
    // The clicked signal comes only on release, when the search starts; watching the press puts
    // the waiting text up before that.
    btnCerca_->installEventFilter(this);
}

// Empty edits are included, so position i always belongs to filter i.
std::vector<std::string> SearchFilterPanel::Typed() const {
    std::vector<std::string> typed;
    for (const QLineEdit* filter : filters_) typed.push_back(ToUtf8(filter->text()));
    return typed;
}

// Needs at least one filter, as front() on an empty vector is undefined.
void SearchFilterPanel::FocusFirstFilter() { filters_.front()->setFocus(); }

void SearchFilterPanel::HideWaiting() { lblAttendere_->hide(); }

// The press is only observed: the base class's result is returned, so the button still receives it
// and emits its click.
bool SearchFilterPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == btnCerca_ && event->type() == QEvent::MouseButtonPress) btnCercaMouseDown();
    return QObject::eventFilter(watched, event);
}

void SearchFilterPanel::btnCercaMouseDown() { lblAttendere_->show(); }

}  // namespace brevano
