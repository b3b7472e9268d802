// Windows only: a command line that the started program's C runtime splits back into exactly
// the arguments given.
#pragma once

#include <string>
#include <vector>

namespace brevano::test {

std::wstring WideFromUtf8(const std::string& utf8);

// The program, then its arguments, all UTF-8, each quoted where it must be.
std::wstring WindowsCommandLine(const std::vector<std::string>& command);

}  // namespace brevano::test
