// TfrmSplash: names the product and its maker, with a link to the maker's web site.
#pragma once

#include "app/link_window.h"

namespace brevano {

class TfrmSplash final : public LinkWindow {
    Q_OBJECT
public:
    explicit TfrmSplash(Host& host, QWidget* parent = nullptr);
};

}  // namespace brevano
