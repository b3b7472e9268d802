/*
 * Turns a patient record into four texts for a certificate, joining place and address parts with
 * separators that appear even when a part is empty.
 */
#include "patients/patient_targets.h"

namespace brevano {

PersonImport PersonImportOf(const TSchedaPaziente& record) {
    using enum PatientField;
    return {
        record.Text(Paziente),
        record.Text(DataNasc),
        record.Text(ComuneNasc) + " " + record.Text(ProvNasc),
        record.Text(IndirizzoRes) + " - CAP " + record.Text(CapRes) + " - " + record.Text(ComuneRes) + " " +
            record.Text(ProvRes),
    };
}

}  // namespace brevano
