#include "patients/ExpClienti.h"

#include "ui/window_look.h"

namespace brevano {

TfrmExpClienti::TfrmExpClienti(Host&, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmExpClienti"));
    SetUpFixedWindow(this, QString::fromUtf8(" Esporta archivio pazienti in Excel"), QSize(862, 560));
}

}  // namespace brevano
