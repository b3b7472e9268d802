// TfrmCartella: the folder of a patient card.
#pragma once

#include <QDialog>

#include "ui/host.h"

namespace brevano {

class TfrmCartella final : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCartella(Host& host, QWidget* parent = nullptr);
};

}  // namespace brevano
