#include "core/program_arguments.h"

namespace brevano {

// POSIX passes the bytes as given, which on our systems are UTF-8.
std::vector<std::string> ProgramArguments(int argc, char** argv) { return {argv, argv + argc}; }

}  // namespace brevano
