#include <istream>
#include <ostream>

#include "archive_file.h"
#include "command_support.h"
#include "commands.h"
#include "record_json.h"

namespace brevano::tool {
namespace {

// All lines are checked before the archive is opened, so a bad line writes nothing and the
// exclusive lock is held only for the writing itself.
template <typename Layout>
int Append(const std::filesystem::path& file, std::istream& in, std::ostream& out,
           std::ostream& err) {
    const RecordLines<Layout> lines = ReadRecordLines<Layout>(in);
    if (!lines.errors.empty()) {
        for (const std::string& error : lines.errors) ReportProblem(err, file, error);
        ReportProblem(err, file, "nothing was written");
        return kExitBadInput;
    }
    if (lines.records.empty()) {
        out << "appended 0 records\n";
        return kExitDone;
    }
    const AppendOutcome outcome = AppendToArchiveFile<Layout>(file, lines.records);
    if (!outcome.status) {
        ReportProblem(err, file,
                      "appended " + std::to_string(outcome.appended) + " of " +
                          std::to_string(lines.records.size()) + " records before the failure");
        return ReportArchiveFailure(err, file, outcome.status.failure());
    }
    out << "appended " << outcome.appended << " records: " << outcome.firstNumber << " to "
        << outcome.firstNumber + outcome.appended - 1 << '\n';
    return kExitDone;
}

}  // namespace

int RunAppend(const Invocation& invocation, std::istream& in, std::ostream& out,
              std::ostream& err) {
    return WithLayout(invocation.kind, [&]<typename Layout>(std::type_identity<Layout>) {
        return Append<Layout>(invocation.file, in, out, err);
    });
}

}  // namespace brevano::tool
