/*
 * Sets the default locale for numbers and turns dates into text or plain year, month and day, with
 * today read from the host's clock.
 */
#include "ui/formats.h"

#include <QLocale>

#include "ui/host.h"

namespace brevano {

void ApplyProcessFormats() {
    QLocale italian(QLocale::Italian, QLocale::Italy);  // ',' as decimal separator
    // 1234,5 is written without the point after the 1.
    italian.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(italian);
}

QString ShortDate(const QDate& date) { return date.toString(QStringLiteral("dd/MM/yyyy")); }

CalendarDate TodayOf(const Host& host) {
    const QDate today = host.Now().date();
    return {today.year(), today.month(), today.day()};
}

}  // namespace brevano
