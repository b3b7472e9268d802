// "Pazienti.pro": the patient cards, one fixed record each, in the order first saved.
#pragma once

#include <filesystem>

#include "core/patient_record.h"
#include "core/record_archive.h"

namespace brevano {

using PatientArchive = RecordArchive<PatientLayout>;

// Takes the folder, not the file: the name within it is the layout's kFileName.
inline std::filesystem::path PatientArchivePath(const std::filesystem::path& programFolder) {
    return PatientArchive::PathIn(programFolder);
}
// A failure to open comes back in the ArchiveResult, so look at it before using the archive it may
// hold.
inline ArchiveResult<PatientArchive> OpenPatientArchive(const std::filesystem::path& programFolder,
                                                        ArchiveAccess access) {
    return PatientArchive::Open(programFolder, access);
}
// Counting and reading accept a const archive; writing, appending and closing need one that can be
// changed.
inline ArchiveResult<std::int32_t> PatientRecordCount(const PatientArchive& archive) { return archive.Count(); }
inline ArchiveResult<TSchedaPaziente> ReadPatientRecord(const PatientArchive& archive, std::int32_t number) {
    return archive.Read(number);
}
inline ArchiveStatus WritePatientRecord(PatientArchive& archive, std::int32_t number, const TSchedaPaziente& card) {
    return archive.Write(number, card);
}
inline ArchiveResult<std::int32_t> AppendPatientRecord(PatientArchive& archive, const TSchedaPaziente& card) {
    return archive.Append(card);
}
inline ArchiveStatus ClosePatientArchive(PatientArchive& archive) { return archive.Close(); }

// visit(number, const TSchedaPaziente&) -> bool (false stops the scan).
template <typename Visit>
ArchiveStatus ScanPatientArchive(const std::filesystem::path& programFolder, Visit&& visit,
                                 VisitWeight weight = VisitWeight::Light) {
    // The default weight, Light, suits a visit that looks at a field or two, such as a filter.
    // Pass Heavy when each visit builds a line from many fields of the card, for the reason given
    // at VisitWeight.
    return PatientArchive::Scan(programFolder, std::forward<Visit>(visit), weight);
}

}  // namespace brevano
