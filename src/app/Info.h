// TfrmInfo: information about the program, with a mail link to the support address.
#pragma once

#include "app/link_window.h"

namespace brevano {

class TfrmInfo final : public LinkWindow {
    Q_OBJECT
public:
    explicit TfrmInfo(Host& host, QWidget* parent = nullptr);
};

}  // namespace brevano
