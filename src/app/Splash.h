// TfrmSplash: names the product and its maker.
#pragma once

#include <QDialog>

#include "ui/host.h"

namespace brevano {

class TfrmSplash final : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSplash(Host& host, QWidget* parent = nullptr);
};

}  // namespace brevano
