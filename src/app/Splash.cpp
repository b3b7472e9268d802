/*
 * Shows the product picture above a link row for the maker's web site. The same constant serves as
 * the visible link text and as the target, so the two cannot differ.
 */
#include "app/Splash.h"

#include "ui/installation.h"
#include "ui/picture_button.h"
#include "ui/window_look.h"

namespace brevano {

TfrmSplash::TfrmSplash(Host& host, QWidget* parent)
    : LinkWindow(
          host, parent,
          {QStringLiteral("frmSplash"), QStringLiteral(" Brevano - ") + QString::fromUtf8(installation::kMakerNotice),
           QSize(661, 467), QColor(0x3A, 0x24, 0x16), QSize(645, 451), Centre::OnOpener},
          {QStringLiteral("imgWeb"), QStringLiteral(":/art/icon_web.svg"), QRect(10, 406, 39, 36),
           QString::fromUtf8(installation::kMakerWebSite), QRect(58, 408, 330, 32), QRect(515, 406, 120, 36)},
          QString::fromUtf8(installation::kMakerWebSite)) {
    // Leaves 10 pixels free on either side of the 645-pixel container and ends at 390, above the
    // link row at 406.
    Place(new Picture(QStringLiteral(":/art/splash.svg"), panContainer_), QStringLiteral("imgLogo"),
          QRect(10, 10, 625, 380));
}

}  // namespace brevano
