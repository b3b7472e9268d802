// QPdfWriter sets only the title and the creator of a document; the subject and the author
// are added as a PDF incremental update, which keeps every byte Qt wrote.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace brevano {

// pdf with /Subject and /Author added to its document information dictionary; nothing
// when pdf does not have the shape QPdfWriter gives it.
std::optional<QByteArray> WithSubjectAndAuthor(const QByteArray& pdf, const QString& subject, const QString& author);

}  // namespace brevano
