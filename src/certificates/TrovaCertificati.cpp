#include "certificates/TrovaCertificati.h"

#include "ui/window_look.h"

namespace brevano {

TfrmTrovaCertificati::TfrmTrovaCertificati(Host&, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmTrovaCertificati"));
    SetUpFixedWindow(this, QString::fromUtf8(" Trova certificati medici in archivio"), QSize(862, 560));
}

}  // namespace brevano
