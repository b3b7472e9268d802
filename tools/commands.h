// The tool's commands; each returns the process's exit status.
#pragma once

#include <cstdio>
#include <iosfwd>

#include "command_line.h"

namespace brevano::tool {

enum ExitStatus : int {
    kExitDone = 0,
    kExitUsage = 1,
    kExitBadInput = 2,
    kExitArchiveFailure = 3,
    kExitCodesToReview = 4,  // check-codes found cards to look at
    kExitStreamFailure = 5,  // the standard input unread, the output or a temporary file unwritten
};

int RunInfo(const Invocation& invocation, std::ostream& out, std::ostream& err);
int RunDump(const Invocation& invocation, std::ostream& out, std::ostream& err);
int RunCheckCodes(const Invocation& invocation, std::ostream& out, std::ostream& err);
// in: read as bytes, so that a failed read is told from the end.
int RunAppend(const Invocation& invocation, std::FILE* in, std::ostream& out, std::ostream& err);

}  // namespace brevano::tool
