#include "patients/Cartella.h"

#include "ui/window_look.h"

namespace brevano {

TfrmCartella::TfrmCartella(Host&, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCartella"));
    SetUpFixedWindow(this, QString::fromUtf8(" Gestione cartella abbinata alla scheda corrente"), QSize(671, 545));
}

}  // namespace brevano
