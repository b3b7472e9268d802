// TfrmPassword: the main window, asking for the access password.
#pragma once

#include <QWidget>

#include "ui/host.h"

class QLineEdit;
class QPushButton;

namespace brevano {

class TfrmPassword final : public QWidget {
    Q_OBJECT
public:
    explicit TfrmPassword(Host& host, QWidget* parent = nullptr);

    // Empties the field and puts the focus into it, as after the change-password window.
    void ResetEntry();

signals:
    void Authenticated();
    void ChangePasswordRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void txtPasswordChange();
    void txtPasswordKeyUp();
    void txtPasswordKeyDown(int key);
    void cmdOKClick();
    void cmdEsciClick();
    void btnCambiaPasswordClick();

    Host& host_;
    QLineEdit* txtPassword_;
    QPushButton* cmdOK_;
    QPushButton* cmdEsci_;
    QPushButton* btnCambiaPassword_;
};

}  // namespace brevano
