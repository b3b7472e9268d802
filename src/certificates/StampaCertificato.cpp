#include "certificates/StampaCertificato.h"

#include "ui/window_look.h"

namespace brevano {

TfrmStampaCertificato::TfrmStampaCertificato(Host&, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmStampaCertificato"));
    SetUpFixedWindow(this, QString::fromUtf8(" Stampa certificato medico"), QSize(362, 287));
}

}  // namespace brevano
