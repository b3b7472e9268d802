// TfrmSelezionate: the certificates still to complete.
#pragma once

#include <QDialog>

#include "ui/host.h"

namespace brevano {

class TfrmSelezionate final : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSelezionate(Host& host, QWidget* parent = nullptr);
};

}  // namespace brevano
