#include "ui/formats.h"

#include <QLocale>

namespace brevano {

void ApplyProcessFormats() {
    QLocale italian(QLocale::Italian, QLocale::Italy);  // ',' as decimal separator
    italian.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(italian);
}

QString ShortDate(const QDate& date) { return date.toString(QStringLiteral("dd/MM/yyyy")); }

}  // namespace brevano
