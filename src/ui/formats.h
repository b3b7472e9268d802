// Process-wide formats: short dates as dd/mm/yyyy and ',' as decimal separator.
#pragma once

#include <QDate>
#include <QString>

namespace brevano {

// Sets the formats for the whole process; windows call it again when created.
void ApplyProcessFormats();

QString ShortDate(const QDate& date);

}  // namespace brevano
