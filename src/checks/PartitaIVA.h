// TfrmPartitaIva: the VAT number check.
#pragma once

#include <QDialog>

#include "ui/host.h"

namespace brevano {

class TfrmPartitaIva final : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPartitaIva(Host& host, QWidget* parent = nullptr);
};

}  // namespace brevano
