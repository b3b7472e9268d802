#include "patients/AllegaCartella.h"

#include "ui/window_look.h"

namespace brevano {

TfrmAllegaCartella::TfrmAllegaCartella(Host&, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAllegaCartella"));
    SetUpFixedWindow(this, QString::fromUtf8(" Allega file"), QSize(634, 534));
}

}  // namespace brevano
