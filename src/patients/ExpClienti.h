// TfrmExpClienti: the patient archive export.
#pragma once

#include <QDialog>

#include "ui/host.h"

namespace brevano {

class TfrmExpClienti final : public QDialog {
    Q_OBJECT
public:
    explicit TfrmExpClienti(Host& host, QWidget* parent = nullptr);
};

}  // namespace brevano
