// The meeting point of Qt texts and the Qt-free core's UTF-8 texts, and the program's trimming.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace brevano {

inline QString ToQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}
inline std::string ToUtf8(const QString& text) { return text.toUtf8().toStdString(); }

// Removes characters of code 32 or below from both ends (blanks and control characters).
QString TrimBlanks(const QString& text);

// Number of characters of code 32 or below at the start of text.
qsizetype LeadingBlanks(const QString& text);

}  // namespace brevano
