#include "certificates/Certificati.h"

#include <QCloseEvent>

#include "ui/window_look.h"

namespace brevano {

TfrmCertificati::TfrmCertificati(Host&, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmCertificati"));
    SetUpMaximizedWindow(this, QString::fromUtf8(" Brevano - Emissione Certificati"), QSize(1016, 713), QSize(994, 692));
}

void TfrmCertificati::closeEvent(QCloseEvent* event) {
    event->accept();
    emit Closed();
}

}  // namespace brevano
