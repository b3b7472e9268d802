/*
 * Turns problems into one-line messages on the error stream and, for archive failures, into the
 * exit status the caller passes on.
 */
#include "command_support.h"

#include <ostream>
#include <system_error>

#include "commands.h"
#include "core/utf8_path.h"

namespace brevano::tool {

void ReportProblem(std::ostream& err, const std::filesystem::path& file, std::string_view message) {
    err << "brevano-archive: " << PathToUtf8(file) << ": " << message << '\n';
}

bool ReportUnlessExisting(std::ostream& err, const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    // Passing error keeps status from throwing. A path that cannot be looked up yields a type that
    // is not regular, so it ends in a message too.
    if (std::filesystem::is_regular_file(status)) return true;
    ReportProblem(err, file, std::filesystem::exists(status) ? "is not a file" : "does not exist");
    return false;
}

int ReportArchiveFailure(std::ostream& err, const std::filesystem::path& file,
                         ArchiveFailure failure) {
    ReportProblem(err, file, DescribeArchiveFailure(failure));
    return kExitArchiveFailure;
}

}  // namespace brevano::tool
