// The report template repScheda "Scheda informativa": the patient card on one A4 page.
#pragma once

#include <QString>

#include "patients/card_sheet.h"
#include "report/report.h"

namespace brevano {

Report MakeCardReport();

// Portrait; the title, the 24 rows with their captions and values, and the foot line.
void FillCardReport(Report& repScheda, const std::array<std::string, kCardSheetRows.size()>& values,
                    const QString& footLine);

// The names of row n's memos (n from 1 to 24).
QString CaptionMemo(std::size_t n);
QString ValueMemo(std::size_t n);

}  // namespace brevano
