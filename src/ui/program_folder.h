// The program folder as windows show it and hand it to TMisc.Open.
#pragma once

#include <QString>

namespace brevano {

class Host;

// The program folder with native separators and its trailing separator.
QString ProgramFolderText(const Host& host);

// A file of the program folder wrapped in double quotes, as TMisc.Open takes a path.
QString QuotedProgramFile(const Host& host, const QString& fileName);

}  // namespace brevano
