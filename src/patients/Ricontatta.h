// TfrmRicontatta: the patients to recontact.
#pragma once

#include <QDialog>

#include "ui/host.h"

namespace brevano {

class TfrmRicontatta final : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRicontatta(Host& host, QWidget* parent = nullptr);
};

}  // namespace brevano
