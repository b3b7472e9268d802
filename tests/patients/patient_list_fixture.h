// Cards laid into "Pazienti.pro" through the core, and openers that record what the patient
// search and the recontact list hand back to them.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/patient_archive.h"
#include "patients/patient_targets.h"

namespace brevano::test {

// Builds patient records from pairs of field and text, writes them to an archive, and keeps what a
// window hands to its opener in vectors that a test can compare.
inline TSchedaPaziente MakeCard(std::initializer_list<std::pair<PatientField, std::string>> fields) {
    TSchedaPaziente card;
    for (const auto& [field, text] : fields) card.SetText(field, text);
    return card;
}

// Cards are stored in the order given, which decides their record numbers. It returns void because
// ASSERT_TRUE needs that; a failure leaves this helper but not the calling test. The archive is
// closed at the end, since a window cannot search one that is still held open for writing.
inline void AppendCards(const std::filesystem::path& folder, const std::vector<TSchedaPaziente>& cards) {
    ArchiveResult<PatientArchive> archive = OpenPatientArchive(folder, ArchiveAccess::Write);
    ASSERT_TRUE(archive);
    for (const TSchedaPaziente& card : cards) ASSERT_TRUE(AppendPatientRecord(*archive, card));
    ASSERT_TRUE(ClosePatientArchive(*archive));
}

// The defaulted comparison is what lets EXPECT_EQ compare whole vectors of these.
struct ShownRecord {
    std::string name;
    int n;
    bool operator==(const ShownRecord&) const = default;
};

class RecordingCard final : public PatientCardTarget {
  public:
    void ShowPatientRecord(const TSchedaPaziente& record, int n) override {
        shown.push_back({record.Text(PatientField::Paziente), n});
        records.push_back(record);
    }
    // Filled in step with records: the same index in both is the same call.
    std::vector<ShownRecord> shown;
    std::vector<TSchedaPaziente> records;
};

class RecordingImport final : public PersonImportTarget {
  public:
    void ImportPerson(const PersonImport& person) override { imported.push_back(person); }
    std::vector<PersonImport> imported;
};

}  // namespace brevano::test
