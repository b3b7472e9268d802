// TfrmTrovaClienti: the patient search. It finds cards with up to ten filters, lists them,
// finds inside the list, prints it, and hands the card chosen with a double-click back to
// its opener: to the patient card ("clienti") or to the certificate window ("certificati").
#pragma once

#include "patients/patient_targets.h"
#include "patients/search_window.h"

namespace brevano {

class TfrmTrovaClienti final : public SearchWindow {
    Q_OBJECT
  public:
    // Without an opener, as the program creates it at start: a double-click loads nothing.
    explicit TfrmTrovaClienti(Host& host, QWidget* owner = nullptr);
    TfrmTrovaClienti(Host& host, PatientCardTarget& card, QWidget* owner = nullptr);
    TfrmTrovaClienti(Host& host, PersonImportTarget& importer, QWidget* owner = nullptr);

  protected:
    ArchiveStatus Search(const std::vector<std::string>& typed, std::size_t& activeFilters,
                         LineList& lines) override;
    void OpenLine(std::string_view line, const QString& mode) override;

  private:
    TfrmTrovaClienti(Host& host, PatientCardTarget* card, PersonImportTarget* importer, QWidget* owner);

    PatientCardTarget* card_;
    PersonImportTarget* importer_;
};

}  // namespace brevano
