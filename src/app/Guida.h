// TfrmGuida: shows one help page and offers the user guide document.
#pragma once

#include "app/link_window.h"
#include "ui/help_page.h"

class QLabel;
class QPlainTextEdit;

namespace brevano {

class TfrmGuida final : public LinkWindow {
    Q_OBJECT
public:
    explicit TfrmGuida(Host& host, QWidget* parent = nullptr);

    // Puts the page's title into lblTitolo and its text into txtGuida.
    void ShowPage(HelpTopic topic);

private:
    QLabel* lblTitolo_;
    QPlainTextEdit* txtGuida_;
};

}  // namespace brevano
