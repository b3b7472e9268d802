// Unit OpenURL: hands documents, folders, web addresses and mail links to the desktop.
#pragma once

#include <QString>
#include <QUrl>

namespace brevano {

class TMisc {
public:
    // sCommand is a path in double quotes, a web address, or a mail link in double quotes.
    // The target opens with its associated program; nothing is reported back and nothing
    // waits. Never goes through a shell command line.
    static void Open(const QString& sCommand);

    // The one URL handed to the desktop for sCommand.
    static QUrl TargetUrl(const QString& sCommand);
};

}  // namespace brevano
