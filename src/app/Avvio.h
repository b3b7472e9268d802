// TfrmAvvio: the launcher, from which the two applications open.
#pragma once

#include <QWidget>

#include "ui/host.h"

namespace brevano {

class BackupReminderLine;
class ReminderLabel;

class TfrmAvvio final : public QWidget {
    Q_OBJECT
public:
    explicit TfrmAvvio(Host& host, QWidget* parent = nullptr);

signals:
    void PatientArchiveRequested();
    void CertificateIssuingRequested();
    // The certificate application, opening on its certificates to renew.
    void RenewalRegisterRequested();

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
    void lblScadenzeClick();
    // Counts the certificates to renew soon: the line shows only when there are some.
    void CountComingRenewals();

    Host& host_;
    BackupReminderLine* lblUltimaCopia_;
    ReminderLabel* lblScadenze_;
};

}  // namespace brevano
