/*
 * Counts the blanks at the start of a text and cuts them from both ends.
 */
#include "ui/qt_text.h"

namespace brevano {
namespace {

bool IsBlank(QChar c) { return c.unicode() <= 32; }

}  // namespace

qsizetype LeadingBlanks(const QString& text) {
    qsizetype count = 0;
    while (count < text.size() && IsBlank(text[count])) ++count;
    return count;
}

QString TrimBlanks(const QString& text) {
    const qsizetype begin = LeadingBlanks(text);
    // Stopping at begin makes a text of blanks alone come out empty; two blanks, AB and one blank
    // give begin 2 and end 4.
    qsizetype end = text.size();
    while (end > begin && IsBlank(text[end - 1])) --end;
    return text.mid(begin, end - begin);
}

}  // namespace brevano
