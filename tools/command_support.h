// What the commands share: messages on the error stream in one form.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string_view>

#include "core/archive_result.h"

namespace brevano::tool {

// Writes "brevano-archive: FILE: message".
void ReportProblem(std::ostream& err, const std::filesystem::path& file, std::string_view message);

// For commands that only look: false (and the message) when the file is not there or is no
// file, said more plainly than a failed opening would say it.
bool ReportUnlessExisting(std::ostream& err, const std::filesystem::path& file);

// The archive failure, described; the exit status that goes with it.
int ReportArchiveFailure(std::ostream& err, const std::filesystem::path& file,
                         ArchiveFailure failure);

}  // namespace brevano::tool
