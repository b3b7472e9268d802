/*
 * Walks the required fields in table order and gives the first one whose text on the card is
 * empty.
 */
#include "certificates/certificate_card_rules.h"

namespace brevano {

const RequiredCertificateField* FirstMissingField(const TSchedaCertificato& card) {
    for (const RequiredCertificateField& required : kRequiredCertificateFields) {
        if (card.Text(required.field).empty()) return &required;
    }
    return nullptr;
}

}  // namespace brevano
