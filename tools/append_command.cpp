/*
 * Appends the records of a JSON-lines input to an archive file in two passes: the first checks
 * each line and parks the good records in a RecordSpool, the second copies the spool into the
 * archive. The archive is not opened until the input has ended without a refused line, so bad
 * input or a failed read leaves it untouched. RunAppend picks the record layout from the archive
 * kind, CheckInput fills the spool and the totals, and Append turns the outcome into messages and
 * an exit status.
 */
#include <cstdio>
#include <ostream>
#include <string>

#include "archive_file.h"
#include "command_support.h"
#include "commands.h"
#include "line_reader.h"
#include "record_line.h"
#include "record_spool.h"

namespace brevano::tool {
namespace {

// Enough refused lines to see what is wrong; the rest are only counted.
constexpr std::int64_t kShownRefusals = 20;

struct CheckedInput {
    std::int64_t refusedLines = 0;
    std::int64_t cutValues = 0;
    std::int64_t changedValues = 0;
};

// Reads and checks the whole input, spooling the records while every line so far was good:
// a bad line anywhere means nothing is appended. Returns an exit status when it must stop.
template <typename Layout>
std::optional<int> CheckInput(const Invocation& invocation, std::FILE* in, RecordSpool& spool,
                              CheckedInput& checked, std::ostream& err) {
    // Counts first and compares afterwards: refusals 1 to 20 are printed, the 21st only raises the
    // total that Append reports.
    const auto refuse = [&](std::int64_t lineNumber, std::string_view reason) {
        if (++checked.refusedLines <= kShownRefusals)
            ReportProblem(err, invocation.file, "line " + std::to_string(lineNumber) + ": " + std::string(reason));
    };
    LineReader lines(in);
    std::string line;
    // Blank and refused lines are counted too, because each continue still runs the increment, so
    // the numbers in messages match the lines of the input.
    for (std::int64_t lineNumber = 1;; ++lineNumber) {
        const LineReader::Outcome outcome = lines.Next(line);
        if (outcome == LineReader::Outcome::End) return std::nullopt;
        if (outcome == LineReader::Outcome::ReadError) {
            const std::string after = lineNumber > 1 ? " after line " + std::to_string(lineNumber - 1) : "";
            ReportProblem(err, invocation.file, "cannot read the standard input" + after + "; nothing was written");
            return kExitStreamFailure;
        }
        if (outcome == LineReader::Outcome::TooLong) {
            refuse(lineNumber, "longer than " + std::to_string(kMaxLineBytes) + " bytes");
            continue;
        }
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        RecordLine<Layout> parsed = RecordFromJsonLine<Layout>(line, invocation.fit);
        if (const auto* reason = std::get_if<std::string>(&parsed)) {
            refuse(lineNumber, *reason);
            continue;
        }
        // One refusal already rules out the append, so later good lines are parsed for the sake of
        // their neighbours' faults but no longer spooled or added to the totals.
        if (checked.refusedLines > 0) continue;  // only checking from here on
        const CheckedRecord<Layout>& record = std::get<CheckedRecord<Layout>>(parsed);
        checked.cutValues += record.cutValues;
        checked.changedValues += record.changedValues;
        if (!spool.Add(record.record.Bytes())) {
            ReportProblem(err, invocation.file,
                          "cannot keep the checked records in a temporary file; nothing was written");
            return kExitStreamFailure;
        }
    }
}

template <typename Layout>
int Append(const Invocation& invocation, std::FILE* in, std::ostream& out, std::ostream& err) {
    const std::filesystem::path& file = invocation.file;
    RecordSpool spool(Layout::kFields);
    CheckedInput checked;
    // An empty result means only that the input was read to its end; lines may still have been
    // refused, which is why that count is tested next.
    if (const std::optional<int> stopped = CheckInput<Layout>(invocation, in, spool, checked, err)) return *stopped;
    if (checked.refusedLines > 0) {
        ReportProblem(err, file,
                      std::to_string(checked.refusedLines) + (checked.refusedLines == 1 ? " line" : " lines") +
                          " refused; nothing was written");
        return kExitBadInput;
    }
    // Input without records stops here and never opens the archive; the summary further down would
    // otherwise read "0 to -1".
    if (spool.Count() == 0) {
        out << "appended 0 records\n";
        return kExitDone;
    }

    const AppendOutcome outcome = AppendToArchiveFile<Layout>(file, spool);
    // scratchUnreadable can be set while status holds no archive failure, so it is tested before
    // failure() is asked for.
    if (!outcome.status || outcome.scratchUnreadable) {
        ReportProblem(err, file,
                      "appended " + std::to_string(outcome.appended) + " of " + std::to_string(spool.Count()) +
                          " records before the failure");
        if (outcome.scratchUnreadable) {
            ReportProblem(err, file, "cannot read back the checked records from the temporary file");
            return kExitStreamFailure;
        }
        return ReportArchiveFailure(err, file, outcome.status.failure());
    }
    // The range includes both ends: 3 records from number 101 on give "101 to 103".
    const std::string summary = "appended " + std::to_string(outcome.appended) + " records: " +
                                std::to_string(outcome.firstNumber) + " to " +
                                std::to_string(outcome.firstNumber + outcome.appended - 1);
    out << summary << '\n';
    if (invocation.fit == ValueFit::Cut)
        out << "values cut to their field: " << checked.cutValues
            << ", values with characters changed: " << checked.changedValues << '\n';
    // The records are in; whoever cannot see this on the output must learn it somewhere.
    if (!out.flush()) ReportProblem(err, file, summary);
    return kExitDone;
}

}  // namespace

int RunAppend(const Invocation& invocation, std::FILE* in, std::ostream& out, std::ostream& err) {
    return WithLayout(invocation.kind, [&]<typename Layout>(std::type_identity<Layout>) {
        return Append<Layout>(invocation, in, out, err);
    });
}

}  // namespace brevano::tool
