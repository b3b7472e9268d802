#include "patients/Privacy.h"

#include "ui/window_look.h"

namespace brevano {

TfrmPrivacy::TfrmPrivacy(Host&, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPrivacy"));
    SetUpFixedWindow(this, QString::fromUtf8(" Esporta e stampa Modulo Privacy"), QSize(553, 611));
}

}  // namespace brevano
