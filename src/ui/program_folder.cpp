/*
 * Turns the host's program folder into display text, and puts that text before a file name to make
 * a quoted path.
 */
#include "ui/program_folder.h"

#include <QDir>

#include "core/utf8_path.h"
#include "ui/host.h"
#include "ui/qt_text.h"

namespace brevano {

QString ProgramFolderText(const Host& host) {
    QString folder = QDir::toNativeSeparators(ToQString(PathToUtf8(host.ProgramFolder())));
    if (!folder.endsWith(QDir::separator())) folder += QDir::separator();
    return folder;
}

QString QuotedProgramFile(const Host& host, const QString& fileName) {
    return u'"' + ProgramFolderText(host) + fileName + u'"';
}

}  // namespace brevano
