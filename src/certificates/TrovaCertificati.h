// TfrmTrovaCertificati: the certificate search.
#pragma once

#include <QDialog>

#include "ui/host.h"

namespace brevano {

class TfrmTrovaCertificati final : public QDialog {
    Q_OBJECT
public:
    explicit TfrmTrovaCertificati(Host& host, QWidget* parent = nullptr);
};

}  // namespace brevano
