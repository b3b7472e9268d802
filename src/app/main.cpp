// Brevano: starts the program from its own folder.
#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/application_windows.h"
#include "core/display_scale.h"
#include "core/freed_memory.h"
#include "core/lock_self_test.h"
#include "core/program_arguments.h"
#include "core/utf8_path.h"
#include "ui/desktop_host.h"
#include "ui/formats.h"
#include "ui/one_line_fields.h"

namespace {

// Qt reads QT_SCALE_FACTOR once, when the application object is made; a factor the user set stays.
bool FitScaleToScreen() {
    if (!qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) return false;
    const std::optional<std::string> factor = brevano::ScaleFactorSetting(brevano::PrimaryDisplayMetrics());
    return factor && qputenv("QT_SCALE_FACTOR", QByteArray::fromStdString(*factor));
}

}  // namespace

int main(int argc, char* argv[]) {
    brevano::KeepFreedMemoryForReuse();
    // The second process of the lock self-test, started by the program itself.
    if (const std::vector<std::string> arguments = brevano::ProgramArguments(argc, argv);
        arguments.size() == 3 && arguments[1] == brevano::kLockHolderArgument) {
        brevano::HoldLockUntilInputEnds(brevano::PathFromUtf8(arguments[2]), std::cin, std::cout);
        return 0;
    }
    QCoreApplication::setAttribute(Qt::AA_UseSoftwareOpenGL);
    const bool fittedScale = FitScaleToScreen();
    QApplication application(argc, argv);
    // Read by now: the programs it opens (a browser, a PDF viewer) keep their own scale.
    if (fittedScale) qunsetenv("QT_SCALE_FACTOR");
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
