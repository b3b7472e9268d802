// TfrmInfo: information about the program.
#pragma once

#include <QDialog>

#include "ui/host.h"

namespace brevano {

class TfrmInfo final : public QDialog {
    Q_OBJECT
public:
    explicit TfrmInfo(Host& host, QWidget* parent = nullptr);
};

}  // namespace brevano
