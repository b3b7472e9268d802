// TfrmTrovaClienti: the patient search.
#pragma once

#include <QDialog>

#include "ui/host.h"

namespace brevano {

class TfrmTrovaClienti final : public QDialog {
    Q_OBJECT
public:
    explicit TfrmTrovaClienti(Host& host, QWidget* parent = nullptr);
};

}  // namespace brevano
