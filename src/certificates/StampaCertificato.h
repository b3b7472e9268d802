// TfrmStampaCertificato: the certificate print.
#pragma once

#include <QDialog>

#include "ui/host.h"

namespace brevano {

class TfrmStampaCertificato final : public QDialog {
    Q_OBJECT
public:
    explicit TfrmStampaCertificato(Host& host, QWidget* parent = nullptr);
};

}  // namespace brevano
