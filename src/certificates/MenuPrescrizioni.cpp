#include "certificates/MenuPrescrizioni.h"

#include "ui/window_look.h"

namespace brevano {

TfrmMenuPrescrizioni::TfrmMenuPrescrizioni(Host&, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmMenuPrescrizioni"));
    SetUpFixedWindow(this, QString::fromUtf8(" Anteprima di stampa"), QSize(362, 287));
}

}  // namespace brevano
