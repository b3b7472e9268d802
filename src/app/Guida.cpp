#include "app/Guida.h"

#include "ui/window_look.h"

namespace brevano {

TfrmGuida::TfrmGuida(Host&, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmGuida"));
    SetUpFixedWindow(this, QString::fromUtf8(" Guida all'utilizzo del software"), QSize(670, 572));
}

}  // namespace brevano
