// TfrmClienti: the patient card, one card of "Pazienti.pro" at a time.
#pragma once

#include <QWidget>
#include <cstdint>
#include <optional>

#include "checks/card_fiscal_code.h"
#include "core/archive_result.h"
#include "core/patient_record.h"
#include "core/card_navigation.h"
#include "patients/patient_card_builder.h"
#include "patients/patient_targets.h"
#include "ui/host.h"

namespace brevano {

class CardEdits;
enum class CardLeave;
template <typename Layout>
class LeavingForList;

class TfrmClienti final : public QWidget, public PatientCardTarget {
    Q_OBJECT
public:
    explicit TfrmClienti(Host& host, QWidget* parent = nullptr);

    // An empty, new card with the focus in the name.
    void ClearPatientCard();
    // Shows record as the archive's record n; the card then behaves as after navigating to it.
    void ShowPatientRecord(const TSchedaPaziente& record, int n) override;
    TSchedaPaziente CollectPatientCard() const;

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
    void btnEmailClick();
    void btnCodFiscClick();
    void btnCalcolaCodFiscClick();
    void btnPartitaIvaClick();
    void btnPrivacyClick();
    void cmdFileClick();
    void cmdCartellaClick();
    void cmdTrovaClick();
    void cmdRicontattaClick();
    void cmdStampaClick();
    void cmdPDFClick();
    void cmdEsportaClick();
    void cmdGuidaClick();

    // Stores the card as Save does; false when it was refused or could not be stored.
    bool SaveCard();
    // Whether the card may be replaced or closed, asking first when it holds edits.
    CardLeave MayLeaveCard();
    // The card as a list window may replace it.
    LeavingForList<PatientLayout> LeavingForAList();
    void OpenVatCheck(const QString& number);
    void Navigate(CardMove move);
    std::optional<std::int32_t> Position() const;
    void ShowArchiveError(ArchiveFailure failure);
    const CardFieldControl& FieldOf(PatientField field) const;
    CardParticulars Particulars() const;
    std::optional<std::string> ChooseSplit(const std::vector<NameSplit>& splits, const std::string& current);

    Host& host_;
    // The record as it was read when shown here: a save compares it with what is stored now.
    TSchedaPaziente shownRecord_;
    PatientCardControls controls_;
    CardEdits* edits_;
};

}  // namespace brevano
