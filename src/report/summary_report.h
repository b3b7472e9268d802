// The summary report "Riepilogo dati" that every list window prints its list with: a title,
// the list's lines in one memo that continues over as many pages as it needs, and a footer
// with the date of printing.
#pragma once

#include <QStringList>

#include "report/report.h"

namespace brevano {

// Report units per line of the list memo.
inline constexpr double kSummaryLineUnits = 12.822;

Report MakeSummaryReport();

// Sets the title, the lines (one per item, in list order) and the heights of the list memo
// and of its band.
void FillSummaryReport(Report& report, const QString& title, const QStringList& lines);
// The same with lines read where they are kept; none: an empty list.
void FillSummaryReportWith(Report& report, const QString& title, std::shared_ptr<const MemoLines> lines);

}  // namespace brevano
