/*
 * Shows a help topic as a title over a read-only text, on top of the link row that LinkWindow
 * provides for Guida.pdf. ShowHelpPage is the complete path: it builds a window, fills it through
 * ShowPage and runs it modally.
 */
#include "app/Guida.h"

#include <QLabel>
#include <QPlainTextEdit>

#include "app/help_pages.h"
#include "ui/picture_button.h"
#include "ui/program_folder.h"
#include "ui/qt_text.h"
#include "ui/window_look.h"

namespace brevano {

TfrmGuida::TfrmGuida(Host& host, QWidget* parent)
    : LinkWindow(host, parent,
                 {QStringLiteral("frmGuida"), QStringLiteral(" Guida all'utilizzo del software"), QSize(670, 572),
                  QColor(0xAD, 0xD8, 0xE6), QSize(654, 556), Centre::OnScreen},
                 {QStringLiteral("imgPDF"), QStringLiteral(":/art/icon_pdf.svg"), QRect(10, 516, 27, 27),
                  QStringLiteral("Visualizza guida in formato PDF"), QRect(46, 514, 320, 32), QRect(524, 512, 120, 36)},
                 QuotedProgramFile(host, QStringLiteral("Guida.pdf"))) {
    AddWhiteRectangle(panContainer_, QStringLiteral("shpSfondo"), QRect(0, 0, 654, 85));
    Place(new Picture(QStringLiteral(":/art/guide_banner.svg"), panContainer_), QStringLiteral("imgLogo"),
          QRect(33, 8, 587, 69));

    // The text is a placeholder until ShowPage sets the topic's title.
    lblTitolo_ = Place(new QLabel(QStringLiteral("Argomento della guida."), panContainer_), QStringLiteral("lblTitolo"),
                       QRect(10, 96, 634, 30));
    QFont titleFont(QStringLiteral("Arial"), 16);
    titleFont.setBold(true);
    lblTitolo_->setFont(titleFont);
    QPalette titleColour = lblTitolo_->palette();
    titleColour.setColor(QPalette::WindowText, QColor(0xDC, 0x14, 0x3C));  // crimson
    lblTitolo_->setPalette(titleColour);

    // Ends at 500, which leaves the link row starting at 512 uncovered.
    txtGuida_ = Place(new QPlainTextEdit(panContainer_), QStringLiteral("txtGuida"), QRect(10, 134, 634, 366));
    txtGuida_->setReadOnly(true);
    txtGuida_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtGuida_->setFont(FieldFont());
    lblTitolo_->setBuddy(txtGuida_);
}

// Both texts are replaced as a whole, so the same window can be filled again with another topic.
// setPlainText shows any markup characters literally.
void TfrmGuida::ShowPage(HelpTopic topic) {
    const HelpPage page = HelpPageOf(topic);
    lblTitolo_->setText(ToQString(page.title));
    txtGuida_->setPlainText(ToQString(HelpText(page)));
}

void ShowHelpPage(Host& host, QWidget* owner, HelpTopic topic) {
    // A local object, destroyed when the function returns, so nothing may keep a pointer to it. It
    // is filled before ShowModal so that it opens with its page already in place.
    TfrmGuida guide(host, owner);
    guide.ShowPage(topic);
    host.ShowModal(guide);
}

}  // namespace brevano
