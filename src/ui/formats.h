// Process-wide formats: short dates as dd/mm/yyyy and ',' as decimal separator.
#pragma once

#include <QDate>
#include <QString>

#include "core/calendar_date.h"

namespace brevano {

// Sets the formats for the whole process; windows call it again when created.
void ApplyProcessFormats();

QString ShortDate(const QDate& date);

class Host;
// The host's today, for the Qt-free date rules.
CalendarDate TodayOf(const Host& host);

}  // namespace brevano
