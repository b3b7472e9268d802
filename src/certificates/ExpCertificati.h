// TfrmExpCertificati: the whole certificate archive in a grid, exported as "Certificati.xls".
#pragma once

#include "exports/export_window.h"

namespace brevano {

class TfrmExpCertificati final : public ExportWindow {
    Q_OBJECT
  public:
    explicit TfrmExpCertificati(Host& host, QWidget* parent = nullptr);
};

}  // namespace brevano
