#include "checks/PartitaIVA.h"

#include "ui/window_look.h"

namespace brevano {

TfrmPartitaIva::TfrmPartitaIva(Host&, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPartitaIva"));
    SetUpFixedWindow(this, QString::fromUtf8(" Controllo partita IVA"), QSize(480, 254));
}

}  // namespace brevano
