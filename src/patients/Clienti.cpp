#include "patients/Clienti.h"

#include <QCloseEvent>

#include "ui/window_look.h"

namespace brevano {

TfrmClienti::TfrmClienti(Host&, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmClienti"));
    SetUpMaximizedWindow(this, QString::fromUtf8(" Brevano - Archivio Pazienti"), QSize(1016, 713), QSize(995, 692));
}

void TfrmClienti::closeEvent(QCloseEvent* event) {
    event->accept();
    emit Closed();
}

}  // namespace brevano
