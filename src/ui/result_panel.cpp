/*
 * Builds the panel that the list windows share, and searches and prints the list inside it. The
 * constructor places the controls at fixed positions and connects Trova and Stampa; Chiudi is left
 * for the window to connect through CloseButton. ShowLines hands the lines to the list widget,
 * which then holds the only copy the panel uses: finding, counting and printing read them back
 * from there. The free functions give other panels and buttons the same look.
 */
#include "ui/result_panel.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "report/summary_report.h"
#include "ui/field_behaviour.h"
#include "ui/picture_button.h"
#include "ui/qt_text.h"
#include "ui/report_output.h"
#include "ui/window_look.h"

namespace brevano {
namespace {

const QString kEmptyList = QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");

QLabel* AddLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry,
                 const QColor& colour) {
    auto* label = Place(new QLabel(text, parent), name, geometry);
    label->setFont(LabelFont());
    label->setAlignment(Qt::AlignCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

// White with a thin blue border; the selector keeps the look off the panel's controls.
void StyleAsPanel(QWidget* panel) {
    // A plain QWidget, or a subclass that does not paint itself, draws a style sheet's background
    // only with this attribute.
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(QStringLiteral("#%1 { background: white; border: 1px solid #B8D0E6; border-radius: 8px; }")
                             .arg(panel->objectName()));
}

}  // namespace

QPushButton* AddListButton(QWidget* parent, const QString& name, const QString& text, const QRect& geometry) {
    auto* button = Place(new QPushButton(text, parent), name, geometry);
    button->setFont(QFont(QStringLiteral("Verdana"), 11));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QWidget* AddListPanel(QWidget* parent, const QString& name, const QRect& geometry) {
    auto* panel = Place(new QWidget(parent), name, geometry);
    StyleAsPanel(panel);
    return panel;
}

void AddPanelHeading(QWidget* panel, const QString& title, const QString& explanation) {
    Place(new Picture(QStringLiteral(":/art/list_search.svg"), panel), QStringLiteral("icoTitolo"),
          QRect(16, 12, 52, 52));
    auto* heading = Place(new QLabel(title, panel), QStringLiteral("lblTitolo"), QRect(80, 10, 737, 26));
    QFont font(QStringLiteral("Verdana"), 14);
    font.setBold(true);
    heading->setFont(font);
    heading->setStyleSheet(QStringLiteral("color: #1F3A5F;"));
    auto* text = Place(new QLabel(explanation, panel), QStringLiteral("lblSpiegazione"), QRect(80, 36, 737, 34));
    text->setFont(QFont(QStringLiteral("Verdana"), 9));
    text->setWordWrap(true);
    text->setStyleSheet(QStringLiteral("color: #333333;"));
}

ResultPanel::ResultPanel(Host& host, const ResultPanelTexts& texts, const QString& name, QWidget* parent,
                         int listHeight)
    : QWidget(parent), host_(host), printTitle_(texts.printTitle), frxReport_(MakeSummaryReport()) {
    // Must come before StyleAsPanel, which writes the object name into the style sheet's selector
    // once; a name set later would leave the panel without its background and border.
    setObjectName(name);
    StyleAsPanel(this);
    AddPanelHeading(
        this, texts.title,
        QStringLiteral("Digitare una o più parole consecutive presenti nella voce cercata e premere Trova. "
                       "Premere di nuovo Trova per passare alla voce successiva che contiene lo stesso testo."));

    // The find box and its button span the list's width: 16 + 641 leaves a gap of 12 before the
    // button at 669, which ends at 817, as the list does.
    txtTrova_ = Place(new QLineEdit(this), QStringLiteral("txtTrova"), QRect(16, 84, 641, 30));
    txtTrova_->setFont(FieldFont());
    AddHighlightFrame(txtTrova_);
    btnTrova_ = AddListButton(this, QStringLiteral("btnTrova"), QStringLiteral("Trova"), QRect(669, 84, 148, 30));
    FieldBehaviour::Of(txtTrova_).SetReturnTarget(btnTrova_);

    lstRecords_ = Place(new SummaryList(this), QStringLiteral("lstRecords"), QRect(16, 126, 801, listHeight));
    // The bottom edge of the list, from which everything under it is placed. With the default
    // height of 318 it is 444, so the hint starts at 450 and the buttons at 478.
    const int below = 126 + listHeight;
    AddLabel(this, QStringLiteral("lblDoppioClic"), texts.hint, QRect(16, below + 6, 801, 20), QColor(220, 20, 60));
    btnChiudi_ =
        AddListButton(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), QRect(16, below + 34, 148, 36));
    // Without a count line lblTrovate_ stays null, and ShowLines tests for that.
    if (texts.countLine) {
        // Centred on the buttons beside it: they are 36 high and start at below + 34, the line is
        // 20 high, so it starts 8 lower.
        lblTrovate_ =
            AddLabel(this, QStringLiteral("lblTrovate"), {}, QRect(176, below + 42, 481, 20), QColor(0, 139, 139));
    }
    btnStampa_ =
        AddListButton(this, QStringLiteral("btnStampa"), QStringLiteral("Stampa"), QRect(669, below + 34, 148, 36));

    connect(btnTrova_, &QPushButton::clicked, this, &ResultPanel::btnTrovaClick);
    connect(btnStampa_, &QPushButton::clicked, this, &ResultPanel::btnStampaClick);
}

void ResultPanel::ShowLines(LineList lines, bool sorted) {
    // The lines are moved into the list, so the count below is taken from the list and not from
    // the parameter, which no longer holds them.
    lstRecords_->SetLines(std::move(lines), sorted);
    if (lblTrovate_) {
        lblTrovate_->setText(
            QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(lstRecords_->Lines().size()));
    }
}

void ResultPanel::ResetFind() {
    // Both go together: clearing only the box would leave the finder with what it remembers of the
    // previous search.
    finder_.Reset();
    txtTrova_->clear();
}

void ResultPanel::btnTrovaClick() {
    const LineList& lines = lstRecords_->Lines();
    // Returns before the finder is asked, so a click on an empty list leaves its state as it was.
    if (lines.empty()) {
        host_.ShowPlainMessage(window(), kEmptyList);
        return;
    }
    // The search is told the line selected at the moment of the click, so a line the person has
    // picked since the last find counts. No selection is passed as -1, because 0 would mean the
    // first line.
    const std::optional<std::size_t> selected = lstRecords_->Selected();
    lstRecords_->Select(
        finder_.Find(lines, selected ? static_cast<std::ptrdiff_t>(*selected) : -1, ToUtf8(txtTrova_->text())));
}

void ResultPanel::btnStampaClick() {
    // Empty unless the window has called PrintWith. The function is called at each click, so the
    // printout has the lines as they are then, not as they were when it was set.
    if (printedLines_) {
        PrintSummaryList(host_, window(), frxReport_, printTitle_, printedLines_());
    } else {
        // Picks the overload that reads the list in place, so a long list is not turned into a
        // QStringList first.
        PrintSummaryList(host_, window(), frxReport_, printTitle_, lstRecords_->Lines());
    }
}

}  // namespace brevano
