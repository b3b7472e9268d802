#include "patients/Ricontatta.h"

#include "ui/window_look.h"

namespace brevano {

TfrmRicontatta::TfrmRicontatta(Host&, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmRicontatta"));
    SetUpFixedWindow(this, QString::fromUtf8(" Riepilogo pazienti da ricontattare"), QSize(862, 560));
}

}  // namespace brevano
