// TfrmAllegaCartella: files attached to a patient card.
#pragma once

#include <QDialog>

#include "ui/host.h"

namespace brevano {

class TfrmAllegaCartella final : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAllegaCartella(Host& host, QWidget* parent = nullptr);
};

}  // namespace brevano
