#include "app/Splash.h"

#include "ui/installation.h"
#include "ui/window_look.h"

namespace brevano {

TfrmSplash::TfrmSplash(Host&, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSplash"));
    SetUpFixedWindow(this, QStringLiteral(" Brevano - ") + QString::fromUtf8(installation::kMakerNotice),
                     QSize(661, 467));
}

}  // namespace brevano
