// TfrmPrivacy: the privacy consent form.
#pragma once

#include <QDialog>

#include "ui/host.h"

namespace brevano {

class TfrmPrivacy final : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPrivacy(Host& host, QWidget* parent = nullptr);
};

}  // namespace brevano
