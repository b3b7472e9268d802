/*
 * Scans the patient archive and collects, as comparison keys, the attachment names listed by cards
 * other than a given one.
 */
#include "patients/attachment_owners.h"

#include <array>

#include "core/patient_archive.h"
#include "patients/attachment_name.h"

namespace brevano {

ArchiveResult<std::unordered_set<std::string>> AttachmentsOfOtherCards(const std::filesystem::path& programFolder,
                                                                       std::optional<std::int32_t> own) {
    constexpr std::array kSlots = {PatientField::File01, PatientField::File02, PatientField::File03};
    std::unordered_set<std::string> names;
    const ArchiveStatus scanned = ScanPatientArchive(programFolder, [&](std::int32_t number, const TSchedaPaziente& card) {
        // An empty own equals no number, so then no card is left out.
        if (number == own) return true;
        for (const PatientField slot : kSlots) {
            std::string name = AttachmentKey(card.Text(slot));
            // Unused slots give an empty key and are skipped.
            if (!name.empty()) names.insert(std::move(name));
        }
        return true;
    });
    // A failed scan yields no partial set.
    if (!scanned) return scanned.failure();
    return names;
}

}  // namespace brevano
