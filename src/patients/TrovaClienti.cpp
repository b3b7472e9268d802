/*
 * Supplies the patient-specific parts of a search window: the captions and filters, the archive
 * search, and the delivery of a chosen line. The base class takes the filter captions from
 * kSearchFilters and Search reads the typed texts against the same table, so the two stay in step.
 * OpenLine turns a line back into cards and sends them to the target given at construction.
 */
#include "patients/TrovaClienti.h"

#include "patients/patient_filter.h"
#include "patients/summary_line.h"

namespace brevano {

TfrmTrovaClienti::TfrmTrovaClienti(Host& host, QWidget* owner) : TfrmTrovaClienti(host, nullptr, nullptr, owner) {}

TfrmTrovaClienti::TfrmTrovaClienti(Host& host, PatientCardTarget& card, QWidget* owner)
    : TfrmTrovaClienti(host, &card, nullptr, owner) {}

TfrmTrovaClienti::TfrmTrovaClienti(Host& host, PersonImportTarget& importer, QWidget* owner)
    : TfrmTrovaClienti(host, nullptr, &importer, owner) {}

// The public constructors set at most one of the two targets; both are borrowed and must outlive
// the window.
TfrmTrovaClienti::TfrmTrovaClienti(Host& host, PatientCardTarget* card, PersonImportTarget* importer, QWidget* owner)
    : SearchWindow(host,
                   {QStringLiteral(" Trova pazienti in archivio"), QStringLiteral("Trova pazienti in archivio"),
                    QStringLiteral("Pazienti trovati in archivio"), QStringLiteral("Riepilogo pazienti"), true},
                   FilterCaptionsOf(kSearchFilters), owner),
      card_(card),
      importer_(importer) {
    setObjectName(QStringLiteral("frmTrovaClienti"));
}

ArchiveStatus TfrmTrovaClienti::Search(const std::vector<std::string>& typed, std::size_t& activeFilters,
                                       LineList& lines) {
    // The span has a fixed extent, so typed must hold exactly one text per filter, in
    // kSearchFilters order; another length is undefined behaviour.
    const PatientSearch search(std::span<const std::string, kSearchFilters.size()>(typed.begin(), typed.size()));
    // Set before the archive is read, so the count is valid even when the search fails.
    activeFilters = search.ActiveCount();
    return SearchPatients(host_.ProgramFolder(), search, lines);
}

void TfrmTrovaClienti::OpenLine(std::string_view line, const QString& mode) {
    (void)ForEachCardWithLine(host_.ProgramFolder(), CardLineKind::Summary, line,
                              [&](const TSchedaPaziente& card, std::int32_t number) {
                                  // Mode and target must agree: "clienti" without a patient card
                                  // does nothing. Cards with identical lines are each delivered in
                                  // turn.
                                  if (mode == QStringLiteral("clienti") && card_)
                                      card_->ShowPatientRecord(card, number);
                                  if (mode == QStringLiteral("certificati") && importer_) {
                                      importer_->ImportPerson(PersonImportOf(card));
                                  }
                              });
}

}  // namespace brevano
