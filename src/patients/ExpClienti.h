// TfrmExpClienti: the whole patient archive in a grid, exported as "Pazienti.xls".
#pragma once

#include "exports/export_window.h"

namespace brevano {

class TfrmExpClienti final : public ExportWindow {
    Q_OBJECT
  public:
    explicit TfrmExpClienti(Host& host, QWidget* parent = nullptr);
};

}  // namespace brevano
