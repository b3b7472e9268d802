#include "ui/OpenURL.h"

#include <QDesktopServices>
#include <QRegularExpression>

namespace brevano {
namespace {

QString WithoutQuotes(const QString& text) {
    // The length test leaves a lone quote alone, since it is both first and last character.
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"')) return text.mid(1, text.size() - 2);
    return text;
}

// A scheme of two letters or more: "C:\..." is a drive, not a scheme.
bool HasWebOrMailScheme(const QString& text) {
    static const QRegularExpression kScheme(QStringLiteral("^(https?|ftp|mailto):"),
                                            QRegularExpression::CaseInsensitiveOption);
    return kScheme.match(text).hasMatch();
}

}  // namespace

QUrl TMisc::TargetUrl(const QString& sCommand) {
    const QString target = WithoutQuotes(sCommand.trimmed());
    if (HasWebOrMailScheme(target)) return QUrl(target, QUrl::TolerantMode);
    // fromUserInput supplies the http scheme that such a name lacks.
    if (target.startsWith(QStringLiteral("www."), Qt::CaseInsensitive)) return QUrl::fromUserInput(target);
    return QUrl::fromLocalFile(target);
}

void TMisc::Open(const QString& sCommand) { QDesktopServices::openUrl(TargetUrl(sCommand)); }

}  // namespace brevano
