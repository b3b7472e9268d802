/*
 * Runs the patient card's archive operations, each as one open, work and close sequence. Opening
 * failures return at once, as there is nothing to close; after that, saving and navigating hand
 * their result to Closing, which closes the file on success and failure alike.
 */
#include "patients/card_archive.h"

#include "core/patient_archive.h"

namespace brevano {
namespace {

// Closes the archive whatever happened; the first failure is the one reported.
template <typename T>
ArchiveResult<T> Closing(PatientArchive& archive, ArchiveResult<T> result) {
    // The caller's work is already done when this body runs, because result is evaluated as an
    // argument. If both the work and the closing fail, the work's failure is returned; a failed
    // close alone still turns success into failure.
    ArchiveStatus closed = ClosePatientArchive(archive);
    if (!result) return result;
    if (!closed) return closed.failure();
    return result;
}

ArchiveResult<NavigationResult> Navigate(const PatientArchive& archive, CardMove move,
                                         std::optional<std::int32_t> position) {
    const ArchiveResult<std::int32_t> count = PatientRecordCount(archive);
    if (!count) return count.failure();
    NavigationResult result{PlanNavigation(move, *count, position), {}};
    // Any other kind of step is a valid answer, not a failure; it returns with a default record
    // that must not be shown.
    if (result.step.kind != NavigationStep::Kind::ShowRecord) return result;
    ArchiveResult<TSchedaPaziente> record = ReadPatientRecord(archive, result.step.record);
    if (!record) return record.failure();
    result.record = *record;
    return result;
}

}  // namespace

ArchiveResult<std::int32_t> SavePatientCard(const std::filesystem::path& programFolder,
                                            std::optional<std::int32_t> position, const TSchedaPaziente& card) {
    ArchiveResult<PatientArchive> archive = OpenPatientArchive(programFolder, ArchiveAccess::Write);
    if (!archive) return archive.failure();
    // Without a position the number comes from the append; with one, say 5, record 5 is
    // overwritten and 5 is returned.
    if (!position) return Closing(*archive, AppendPatientRecord(*archive, card));
    ArchiveStatus written = WritePatientRecord(*archive, *position, card);
    return Closing(*archive, written ? ArchiveResult<std::int32_t>(*position) : written.failure());
}

ArchiveResult<NavigationResult> NavigatePatientArchive(const std::filesystem::path& programFolder, CardMove move,
                                                       std::optional<std::int32_t> position) {
    ArchiveResult<PatientArchive> archive = OpenPatientArchive(programFolder, ArchiveAccess::Read);
    if (!archive) return archive.failure();
    return Closing(*archive, Navigate(*archive, move, position));
}

ArchiveStatus TouchPatientArchive(const std::filesystem::path& programFolder) {
    ArchiveResult<PatientArchive> archive = OpenPatientArchive(programFolder, ArchiveAccess::Read);
    if (!archive) return archive.failure();
    return ClosePatientArchive(*archive);
}

}  // namespace brevano
