// Every one-line field of the program keeps its text on one line: a line break pasted, dropped
// or put in by the program becomes one blank.
#pragma once

class QApplication;

namespace brevano {

// Watches the whole application: each line edit gets the rule when it is first shown.
void KeepFieldsOnOneLine(QApplication& application);

}  // namespace brevano
