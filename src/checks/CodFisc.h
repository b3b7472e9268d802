// TfrmCodFisc: the fiscal code check.
#pragma once

#include <QDialog>

#include "ui/host.h"

namespace brevano {

class TfrmCodFisc final : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCodFisc(Host& host, QWidget* parent = nullptr);
};

}  // namespace brevano
