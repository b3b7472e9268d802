// The tool's commands; each returns the process's exit status.
#pragma once

#include <iosfwd>

#include "command_line.h"

namespace brevano::tool {

enum ExitStatus : int {
    kExitDone = 0,
    kExitUsage = 1,
    kExitBadInput = 2,
    kExitArchiveFailure = 3,
    kExitCodesToReview = 4,  // check-codes found cards to look at
};

int RunInfo(const Invocation& invocation, std::ostream& out, std::ostream& err);
int RunDump(const Invocation& invocation, std::ostream& out, std::ostream& err);
int RunCheckCodes(const Invocation& invocation, std::ostream& out, std::ostream& err);
int RunAppend(const Invocation& invocation, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace brevano::tool
