// TfrmAvvio: the launcher, from which the two applications open.
#pragma once

#include <QWidget>

#include "ui/host.h"

namespace brevano {

class BackupReminderLine;

class TfrmAvvio final : public QWidget {
    Q_OBJECT
public:
    explicit TfrmAvvio(Host& host, QWidget* parent = nullptr);

signals:
    void PatientArchiveRequested();
    void CertificateIssuingRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void imgApp01Click();
    void imgApp02Click();
    void imgInfoClick();
    void imgCopyrightClick();
    void imgGuidaClick();
    void imgSitoClick();
    void imgEsciClick();
    void imgBackupClick();

    Host& host_;
    BackupReminderLine* lblUltimaCopia_;
};

}  // namespace brevano
