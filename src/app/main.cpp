// Brevano: starts the program from its own folder.
#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include "app/application_windows.h"
#include "ui/desktop_host.h"
#include "ui/formats.h"
#include "ui/one_line_fields.h"

int main(int argc, char* argv[]) {
    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brevano"));
    QApplication::setQuitOnLastWindowClosed(false);  // only the launcher or "Esci" ends the program

    QTranslator qtTexts;  // Italian buttons in the standard dialogs
    if (qtTexts.load(QLocale(QLocale::Italian), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&qtTexts);
    }
    brevano::ApplyProcessFormats();
    brevano::KeepFieldsOnOneLine(application);

    const QString folder = QDir(QCoreApplication::applicationDirPath()).absolutePath();
    brevano::DesktopHost host(std::filesystem::path(folder.toStdU16String()));
    brevano::ApplicationWindows windows(host);
    windows.Start();
    return QApplication::exec();
}
