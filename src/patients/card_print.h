// The card's "Stampa" and "PDF": the card as its controls show it, saved or not, on paper
// or in "Paziente.pdf" in the program folder.
#pragma once

#include "patients/card_sheet.h"
#include "ui/host.h"

class QWidget;

namespace brevano {

// cmdStampaClick: the print dialog, then the card on the chosen printer.
void PrintPatientCard(Host& host, QWidget* card, const CardControlText& text);

// cmdPDFClick: writes "Paziente.pdf" (replacing it without a question) and offers to open it.
void ExportPatientCardPdf(Host& host, QWidget* card, const CardControlText& text);

// The texts of card's controls, found by name: an edit's text or a combo's current text.
CardControlText ControlTextsOf(const QWidget& card);

}  // namespace brevano
