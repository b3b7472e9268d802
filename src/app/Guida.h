// TfrmGuida: the guide pages.
#pragma once

#include <QDialog>

#include "ui/host.h"

namespace brevano {

class TfrmGuida final : public QDialog {
    Q_OBJECT
public:
    explicit TfrmGuida(Host& host, QWidget* parent = nullptr);
};

}  // namespace brevano
