// The result panel of the list windows: the find box with "Trova", the list, the double-click
// hint, "Chiudi", "Stampa" and, where the window counts its lines, the count line. The panel
// finds in its list and prints it; the window decides what a double-click and "Chiudi" do.
#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>

#include "report/report.h"
#include "ui/find_in_list.h"
#include "ui/host.h"
#include "ui/summary_list.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace brevano {

struct ResultPanelTexts {
    QString title;       // the heading above the list
    QString hint;        // the double-click hint under the list
    QString printTitle;  // the title of the printed list
    bool countLine = false;
};

class ResultPanel final : public QWidget {
    Q_OBJECT
  public:
    // The list is listHeight high; the double-click hint and the buttons follow it.
    ResultPanel(Host& host, const ResultPanelTexts& texts, const QString& name, QWidget* parent,
                int listHeight = kListHeight);

    static constexpr int kListHeight = 318;

    SummaryList& List() { return *lstRecords_; }
    QLineEdit& FindBox() { return *txtTrova_; }
    QPushButton& CloseButton() { return *btnChiudi_; }

    // The list's lines, and the count line when the window has one.
    void ShowLines(LineList lines, bool sorted);
    // Empties the previous find text and the find box, as each showing of the window does.
    void ResetFind();
    // What "Stampa" prints instead of the list's lines.
    void PrintWith(std::function<QStringList()> lines) { printedLines_ = std::move(lines); }

  private:
    void btnTrovaClick();
    void btnStampaClick();

    Host& host_;
    QString printTitle_;
    std::function<QStringList()> printedLines_;
    ListFinder finder_;
    Report frxReport_;
    QLineEdit* txtTrova_;
    QPushButton* btnTrova_;
    SummaryList* lstRecords_;
    QLabel* lblTrovate_ = nullptr;
    QPushButton* btnChiudi_;
    QPushButton* btnStampa_;
};

// A command button of the list windows.
QPushButton* AddListButton(QWidget* parent, const QString& name, const QString& text, const QRect& geometry);

// A white panel of the list windows, drawn with a thin blue border.
QWidget* AddListPanel(QWidget* parent, const QString& name, const QRect& geometry);

// The icon and the heading at the top of a panel, with an explanation under them.
void AddPanelHeading(QWidget* panel, const QString& title, const QString& explanation);

}  // namespace brevano
