// TfrmMenuPrescrizioni: the certificate print preview.
#pragma once

#include <QDialog>

#include "ui/host.h"

namespace brevano {

class TfrmMenuPrescrizioni final : public QDialog {
    Q_OBJECT
public:
    explicit TfrmMenuPrescrizioni(Host& host, QWidget* parent = nullptr);
};

}  // namespace brevano
