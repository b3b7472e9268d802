#include "app/Info.h"

#include "ui/window_look.h"

namespace brevano {

TfrmInfo::TfrmInfo(Host&, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmInfo"));
    SetUpFixedWindow(this, QString::fromUtf8(" Informazioni su Brevano"), QSize(473, 579));
}

}  // namespace brevano
