/*
 * Scans the patient archive and gathers a text line for each card that passes a test: the typed
 * filters in one scan, the recontact mark in the other. Both hand ScanGathering a function for one
 * card together with LineList::Append.
 */
#include "patients/patient_filter.h"

#include "core/patient_archive.h"
#include "patients/summary_line.h"

namespace brevano {

PatientSearch::PatientSearch(std::span<const std::string, kSearchFilters.size()> typed) {
    // typed[i] belongs to row i of the table, and the span's type fixes their number.
    for (std::size_t i = 0; i < kSearchFilters.size(); ++i) Use(kSearchFilters[i].field, typed[i]);
}

ArchiveStatus SearchPatients(const std::filesystem::path& programFolder, const PatientSearch& search,
                             LineList& lines) {
    return PatientArchive::ScanGathering(
        programFolder, lines,
        [&search](LineList& into, std::int32_t, const TSchedaPaziente& card) {
            if (search.Matches(card)) AddCardLine(card, CardLineKind::Summary, into);
        },
        &LineList::Append);
}

ArchiveStatus CardsToRecontact(const std::filesystem::path& programFolder, LineList& lines) {
    return PatientArchive::ScanGathering(
        programFolder, lines,
        [](LineList& into, std::int32_t, const TSchedaPaziente& card) {
            // A card whose flag has no value counts as unmarked.
            if (card.Flag(PatientField::Ricontatta).value_or(false)) AddCardLine(card, CardLineKind::Recontact, into);
        },
        &LineList::Append);
}

}  // namespace brevano
