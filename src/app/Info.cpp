/*
 * Builds the information window out of pictures and an attribution line, and leaves the link row
 * and its behaviour to LinkWindow. The only thing computed here is the mail target handed to that
 * base class.
 */
#include "app/Info.h"

#include <QLabel>

#include "checks/places_attribution.h"
#include "ui/installation.h"
#include "ui/picture_button.h"
#include "ui/qt_text.h"
#include "ui/window_look.h"

namespace brevano {
namespace {

// Subject and body go as they are, without percent-encoding: the mail program reads them so.
QString SupportMailTarget() {
    // The opening quote stands in the first piece and the closing one in the last, so the spaces
    // of subject and body stay inside the quotes. The address is the same constant that the window
    // shows as its link text.
    return QStringLiteral("\"mailto:") + QString::fromUtf8(installation::kSupportMail) +
           QStringLiteral(
               "?subject=Software Brevano&body=Salve, desidererei avere le seguenti informazioni sul "
               "software in oggetto:\"");
}

}  // namespace

TfrmInfo::TfrmInfo(Host& host, QWidget* parent)
    : LinkWindow(host, parent,
                 {QStringLiteral("frmInfo"), QStringLiteral(" Informazioni su Brevano"), QSize(473, 579),
                  QColor(0x46, 0x82, 0xB4), QSize(457, 563), Centre::OnScreen},
                 {QStringLiteral("imgEmail"), QStringLiteral(":/art/icon_mail.svg"), QRect(10, 521, 23, 16),
                  QString::fromUtf8(installation::kSupportMail), QRect(41, 513, 280, 32), QRect(327, 511, 120, 36)},
                 SupportMailTarget()) {
    AddWhiteRectangle(panContainer_, QStringLiteral("shpSfondo"), QRect(0, 0, 457, 72));
    Place(new Picture(QStringLiteral(":/art/info_banner.svg"), panContainer_), QStringLiteral("imgLogo"),
          QRect(32, 9, 392, 54));
    // Reaches from 82 to 509 and is added before the pictures and the label that lie on it, so
    // that they are stacked above it.
    AddWhiteRectangle(panContainer_, QStringLiteral("shpInfo"), QRect(0, 82, 457, 427));
    Place(new Picture(QStringLiteral(":/art/info_product.svg"), panContainer_), QStringLiteral("icoInfo01"),
          QRect(16, 96, 425, 110));
    Place(new Picture(QStringLiteral(":/art/info_program.svg"), panContainer_), QStringLiteral("icoInfo02"),
          QRect(16, 220, 425, 249));
    // The places table's licences ask for their authors to be named.
    QLabel* sources = Place(new QLabel(ToQString(kPlacesAttribution), panContainer_), QStringLiteral("lblFonti"),
                            QRect(16, 471, 425, 36));
    // The small type and the word wrap serve to fit the attribution into 36 pixels, between the
    // picture ending at 469 and the rectangle's edge at 509.
    sources->setFont(QFont(QStringLiteral("Tahoma"), 6));
    sources->setWordWrap(true);
    sources->setAlignment(Qt::AlignCenter);
}

}  // namespace brevano
