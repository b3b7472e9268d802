// TfrmExpCertificati: the certificate archive export.
#pragma once

#include <QDialog>

#include "ui/host.h"

namespace brevano {

class TfrmExpCertificati final : public QDialog {
    Q_OBJECT
public:
    explicit TfrmExpCertificati(Host& host, QWidget* parent = nullptr);
};

}  // namespace brevano
