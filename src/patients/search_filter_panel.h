// What the filter panel of the search windows holds: a heading, filters two a row under their
// captions, each with its highlight and chained by Return, "Chiudi", the waiting text and
// "Cerca", which shows the waiting text as soon as the mouse button goes down on it.
#pragma once

#include <QObject>
#include <string>
#include <vector>

#include "ui/qt_text.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace brevano {

struct FilterCaption {
    QString caption;
    QString control;
};

// The captions and edits of a table of filters, each with its caption and control.
template <typename Filters>
std::vector<FilterCaption> FilterCaptionsOf(const Filters& filters) {
    std::vector<FilterCaption> captions;
    for (const auto& filter : filters) captions.push_back({ToQString(filter.caption), ToQString(filter.control)});
    return captions;
}

class SearchFilterPanel final : public QObject {
    Q_OBJECT
  public:
    SearchFilterPanel(const QString& title, const QString& explanation, const std::vector<FilterCaption>& filters,
                      QWidget* panel);

    // The filters' texts as typed, in the order given.
    std::vector<std::string> Typed() const;
    void FocusFirstFilter();
    void HideWaiting();

    QPushButton& CloseButton() { return *btnAnnulla_; }
    QPushButton& SearchButton() { return *btnCerca_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void btnCercaMouseDown();

    std::vector<QLineEdit*> filters_;
    QPushButton* btnAnnulla_;
    QPushButton* btnCerca_;
    QLabel* lblAttendere_;
};

}  // namespace brevano
