#include "certificates/ExpCertificati.h"

#include "ui/window_look.h"

namespace brevano {

TfrmExpCertificati::TfrmExpCertificati(Host&, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmExpCertificati"));
    SetUpFixedWindow(this, QString::fromUtf8(" Esporta archivio certificati medici in Excel"), QSize(862, 560));
}

}  // namespace brevano
