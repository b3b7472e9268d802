#include "certificates/Selezionate.h"

#include "ui/window_look.h"

namespace brevano {

TfrmSelezionate::TfrmSelezionate(Host&, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmSelezionate"));
    SetUpFixedWindow(this, QString::fromUtf8(" Elenco certificati medici da completare"), QSize(862, 560));
}

}  // namespace brevano
