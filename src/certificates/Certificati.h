// TfrmCertificati: the certificate issuing.
#pragma once

#include <QWidget>

#include "ui/host.h"

namespace brevano {

class TfrmCertificati final : public QWidget {
    Q_OBJECT
public:
    explicit TfrmCertificati(Host& host, QWidget* parent = nullptr);

signals:
    // The window has closed; the launcher takes over again.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
};

}  // namespace brevano
