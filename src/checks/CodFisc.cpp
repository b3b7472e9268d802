#include "checks/CodFisc.h"

#include "ui/window_look.h"

namespace brevano {

TfrmCodFisc::TfrmCodFisc(Host&, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCodFisc"));
    SetUpFixedWindow(this, QString::fromUtf8(" Controllo codice fiscale"), QSize(478, 254));
}

}  // namespace brevano
