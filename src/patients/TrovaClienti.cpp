#include "patients/TrovaClienti.h"

#include "ui/window_look.h"

namespace brevano {

TfrmTrovaClienti::TfrmTrovaClienti(Host&, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmTrovaClienti"));
    SetUpFixedWindow(this, QString::fromUtf8(" Trova pazienti in archivio"), QSize(862, 560));
}

}  // namespace brevano
