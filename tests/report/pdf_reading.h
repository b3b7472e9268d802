// Reading PDF files back as a person would see them, with poppler's pdftotext and pdfinfo.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <filesystem>

namespace brevano::test {

inline QString RunPoppler(const QString& program, QStringList arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline QString PathText(const std::filesystem::path& file) { return QString::fromStdU16String(file.u16string()); }

// The text of every page, laid out as on the page; pages are separated by form feeds.
inline QString PdfText(const std::filesystem::path& file) {
    return RunPoppler(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), PathText(file), QStringLiteral("-")});
}

// The value pdfinfo reports for key ("Title", "Pages", "Page size", ...).
inline QString PdfInfo(const std::filesystem::path& file, const QString& key) {
    const QString info = RunPoppler(QStringLiteral("pdfinfo"), {PathText(file)});
    for (const QString& line : info.split(u'\n')) {
        if (line.startsWith(key + u':')) return line.mid(key.size() + 1).trimmed();
    }
    return {};
}

inline QStringList PdfPages(const std::filesystem::path& file) {
    QStringList pages = PdfText(file).split(u'\f');
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

}  // namespace brevano::test
