/*
 * Appends a new version of the information dictionary to a finished PDF, followed by a small
 * cross-reference table and a trailer that points back to the earlier one. The object numbers and
 * the old dictionary are found by pattern matching in the bytes, and a piece that cannot be found
 * ends the work with nothing.
 */
#include "report/pdf_document_info.h"

#include <QRegularExpression>

namespace brevano {
namespace {

// A text string as PDF writes any text: UTF-16BE with its byte order mark, in hexadecimal.
QByteArray PdfText(const QString& text) {
    QByteArray hex = "<FEFF";
    // Four digits per UTF-16 unit: "è" becomes 00E8.
    for (const QChar c : text) hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex + '>';
}

std::optional<QRegularExpressionMatch> LastMatch(const QByteArray& bytes, const QString& pattern) {
    // Latin-1 maps each byte to one character, so binary streams pass through the search unharmed.
    const QString text = QString::fromLatin1(bytes);
    std::optional<QRegularExpressionMatch> last;
    const QRegularExpression expression(pattern, QRegularExpression::DotMatchesEverythingOption);
    // The last match counts, because in a PDF later sections supersede earlier ones.
    for (const QRegularExpressionMatch& match : expression.globalMatch(text)) last = match;
    return last;
}

}  // namespace

std::optional<QByteArray> WithSubjectAndAuthor(const QByteArray& pdf, const QString& subject, const QString& author) {
    const auto startxref = LastMatch(pdf, QStringLiteral("startxref\\s+(\\d+)\\s+%%EOF"));
    const auto trailer = LastMatch(pdf, QStringLiteral("trailer\\s*<<(.*?)>>\\s*startxref"));
    if (!startxref || !trailer) return std::nullopt;
    const QString trailerBody = trailer->captured(1);
    const auto size = QRegularExpression(QStringLiteral("/Size\\s+(\\d+)")).match(trailerBody);
    const auto root = QRegularExpression(QStringLiteral("/Root\\s+(\\d+\\s+\\d+\\s+R)")).match(trailerBody);
    const auto info = QRegularExpression(QStringLiteral("/Info\\s+(\\d+)\\s+(\\d+)\\s+R")).match(trailerBody);
    if (!size.hasMatch() || !root.hasMatch() || !info.hasMatch()) return std::nullopt;

    const QString object = info.captured(1) + u' ' + info.captured(2);
    // The blank required before the number keeps object "3 0" from matching inside "13 0 obj".
    const auto dictionary =
        LastMatch(pdf, QStringLiteral("(?:^|\\s)") + object + QStringLiteral("\\s+obj\\s*<<(.*?)>>\\s*endobj"));
    if (!dictionary) return std::nullopt;

    QByteArray update = pdf;
    if (!update.endsWith('\n')) update += '\n';
    // Offsets count from the start of the file, so each is taken just before its part is appended.
    const qsizetype objectOffset = update.size();
    update += object.toLatin1() + " obj\n<<" + dictionary->captured(1).toLatin1() + "/Subject " + PdfText(subject) +
              "\n/Author " + PdfText(author) + "\n>>\nendobj\n";
    const qsizetype xrefOffset = update.size();
    // A table entry must be exactly 20 bytes, hence the padding and the blank before the line end:
    // offset 1234, generation 0 gives "0000001234 00000 n ".
    update += "xref\n" + info.captured(1).toLatin1() + " 1\n" +
              QByteArray::number(objectOffset).rightJustified(10, '0') + ' ' +
              info.captured(2).toLatin1().rightJustified(5, '0') + " n \n";
    // /Prev leads readers to the earlier table for all other objects; /Size stays, since no object
    // number is new.
    update += "trailer\n<< /Size " + size.captured(1).toLatin1() + " /Root " + root.captured(1).toLatin1() + " /Info " +
              object.toLatin1() + " R /Prev " + startxref->captured(1).toLatin1() + " >>\nstartxref\n" +
              QByteArray::number(xrefOffset) + "\n%%EOF\n";
    return update;
}

}  // namespace brevano
