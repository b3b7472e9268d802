// The command line as UTF-8 text: main's argv is in the system's code page on Windows, which
// cannot hold every name a program folder may have.
#pragma once

#include <string>
#include <vector>

namespace brevano {

// The program's name, then its arguments, as main received them.
std::vector<std::string> ProgramArguments(int argc, char** argv);

}  // namespace brevano
