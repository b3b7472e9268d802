// What the patient search and the recontact list hand back to the window that opened them.
// They know these interfaces, never the card or the certificate window. Qt-free.
#pragma once

#include <string>

#include "core/patient_record.h"

namespace brevano {

// The patient card: shows a record as record number n of the archive.
class PatientCardTarget {
  public:
    virtual void ShowPatientRecord(const TSchedaPaziente& record, int n) = 0;

  protected:
    ~PatientCardTarget() = default;
};

// The four person texts the certificate window takes from a patient card.
struct PersonImport {
    std::string txtPaziente;
    std::string txtDataNasc;
    std::string txtLuogoNasc;
    std::string txtResidenza;

    bool operator==(const PersonImport&) const = default;
};

PersonImport PersonImportOf(const TSchedaPaziente& record);

// The certificate window: sets its four person fields.
class PersonImportTarget {
  public:
    virtual void ImportPerson(const PersonImport& person) = 0;

  protected:
    ~PersonImportTarget() = default;
};

}  // namespace brevano
