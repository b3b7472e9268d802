// TfrmCambiaPassword: replaces the access password.
#pragma once

#include <QWidget>
#include <array>

#include "ui/host.h"

class QLineEdit;
class QPushButton;

namespace brevano {

class TfrmCambiaPassword final : public QWidget {
    Q_OBJECT
public:
    explicit TfrmCambiaPassword(Host& host, QWidget* parent = nullptr);

signals:
    // However the window closes; the password window then comes back.
    void Closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void FormClose();
    void FieldsChange();
    void cmdOKClick();
    void cmdEsciClick();

    Host& host_;
    QLineEdit* txtPasswordOld_;
    QLineEdit* txtPasswordNew_;
    QLineEdit* txtConferma_;
    QPushButton* cmdEsci_;
    QPushButton* cmdOK_;
};

}  // namespace brevano
