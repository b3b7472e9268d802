// TfrmCertificati: the certificate issuing, one card of "Certificati.pro" at a time, laid out
// like the printed certificate.
#pragma once

#include <QWidget>
#include <cstdint>
#include <optional>

#include "certificates/certificate_card_builder.h"
#include "certificates/certificate_targets.h"
#include "core/archive_result.h"
#include "core/certificate_record.h"
#include "core/card_navigation.h"
#include "patients/patient_targets.h"
#include "ui/host.h"

namespace brevano {

class CardEdits;
enum class CardLeave;
template <typename Layout>
class LeavingForList;

enum class PrintCommand { Preview, Print };

class TfrmCertificati final : public QWidget,
                              public PersonImportTarget,
                              public CertificateCardTarget,
                              public CertificateTextSource {
    Q_OBJECT
public:
    explicit TfrmCertificati(Host& host, QWidget* parent = nullptr);

    // A new card: the person fields emptied, today's date of issue, no record number, the
    // focus in the name. The practice, doctor and place of issue stay.
    void ClearCertificateCard();
    // Shows record as the archive's record n.
    void ShowCertificateRecord(const TSchedaCertificato& record, int n) override;
    TSchedaCertificato CollectCertificateCard() const;
    // Sets the four person fields the patient search hands over; the record number stays.
    void ImportPerson(const PersonImport& person) override;
    // The field's text as shown, saved or not: what the print dialogs fill the report with.
    QString FieldText(CertificateField field) const override;
    // The guard of the preview and print commands: false, after its warning, while the card
    // has no record number.
    bool MayPrint(PrintCommand command);
    // Opens the certificates to renew, as the tool bar's command does.
    void ShowRenewals() { cmdScadenzeClick(); }

signals:
    // The window has closed; the launcher takes over again.
    void Closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void FormClose();
    void cmdNuovoClick();
    void cmdDuplicaClick();
    void cmdSalvaClick();
    void cmdEsciClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void impPazienteClick();
    void cmdTrovaClick();
    void cmdAnteprimaClick();
    void cmdStampaClick();
    void cmdDaCompletareClick();
    void cmdScadenzeClick();
    void cmdEsportaClick();
    void cmdGuidaClick();

    // Stores the card as Save does; false when it was refused or could not be stored.
    bool SaveCard();
    // Whether the card may be replaced or closed, asking first when it holds edits.
    CardLeave MayLeaveCard();
    // The card as a list window may replace it; a register's record is shown to be renewed.
    LeavingForList<CertificateLayout> LeavingForAList(bool toRenew);
    // Duplica's new card as a renewal: today's date of issue, the ECG still to be made.
    void PrepareRenewal();
    void Navigate(CardMove move);
    std::optional<std::int32_t> Position() const;
    void ShowArchiveError(ArchiveFailure failure);
    QLineEdit* Edit(CertificateField field) const;

    Host& host_;
    // The record as it was read when shown here: a save compares it with what is stored now.
    TSchedaCertificato shownRecord_;
    CertificateCardControls controls_;
    CardEdits* edits_;
    // The card shown came from the renewal register: its copy is a renewal.
    bool toRenew_ = false;
};

}  // namespace brevano
