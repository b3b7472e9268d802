// Builds the patient card's controls from its tables: the bands and sections, the 30 fields
// with their labels and behaviours, the command pictures and the hint bar.
#pragma once

#include <array>

#include "patients/patient_card_layout.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace brevano {

struct CardFieldControl {
    QWidget* control = nullptr;  // what takes the focus: the edit or the province combo
    QLineEdit* edit = nullptr;   // what holds the text
};

struct PatientCardControls {
    std::array<CardFieldControl, patient_card::kCardFields.size()> fields{};
    QCheckBox* chkRicontatta = nullptr;
    std::array<QLabel*, patient_card::kAttachmentLabels.size()> attachments{};
    QLabel* lblPosizione = nullptr;
    QLabel* panInfo = nullptr;
};

// Fills container (centred in window) with the card; the command pictures are named after
// their table entries and wait for the window to connect them.
PatientCardControls BuildPatientCard(QWidget* window, QWidget* container);

}  // namespace brevano
