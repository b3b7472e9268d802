// Builds the certificate window's controls from its tables: the command bar, the sheet with
// the practice and doctor boxes, the certificate's wording with the person fields in its
// blanks, the "Completato" box, place and date, and the hint bar.
#pragma once

#include <array>

#include "certificates/certificate_card_layout.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace brevano {

struct CertificateCardControls {
    // Indexed by CertificateField: the 18 text fields of the record.
    std::array<QLineEdit*, certificate_card::kCardFields.size()> fields{};
    QCheckBox* chkCompletato = nullptr;
    QLabel* lblPosizione = nullptr;
    QLabel* panInfo = nullptr;
};

// Fills container (centred in window) with the card; the command pictures are named after
// their table entries and wait for the window to connect them.
CertificateCardControls BuildCertificateCard(QWidget* window, QWidget* container);

}  // namespace brevano
