// TfrmClienti: the patient card.
#pragma once

#include <QWidget>

#include "ui/host.h"

namespace brevano {

class TfrmClienti final : public QWidget {
    Q_OBJECT
public:
    explicit TfrmClienti(Host& host, QWidget* parent = nullptr);

signals:
    // The window has closed; the launcher takes over again.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
};

}  // namespace brevano
