/*
 * Scans a whole archive, checks each record against its layout and prints a summary followed by
 * the problems found. RunInfo checks that the file exists and chooses the layout by the archive's
 * kind. Info then runs the scan, with FindProblems adding messages to one shared list that is
 * printed only after the scan has succeeded.
 */
#include <ostream>
#include <string>
#include <vector>

#include "archive_file.h"
#include "core/card_save_rules.h"
#include "command_support.h"
#include "commands.h"

namespace brevano::tool {
namespace {

// Appends to problems without clearing it, so one list serves the whole scan. A record can add
// several messages: one for each overlong field and one for the flag.
template <typename Layout>
void FindProblems(std::int32_t number, const FixedRecord<Layout>& record,
                  std::vector<std::string>& problems) {
    const std::string prefix = "record " + std::to_string(number) + ": ";
    for (std::size_t i = 0; i < Layout::kFields.size(); ++i) {
        const FieldDefinition& definition = Layout::kFields[i];
        // Byte 0 of a field is its text length. Read as unsigned, a stored 200 stays 200 instead
        // of becoming -56 where char is signed. With a capacity of 30, a length of 30 passes and
        // 31 is reported.
        const auto length = static_cast<unsigned char>(
            record.FieldBytes(static_cast<typename Layout::Field>(i))[0]);
        if (length > definition.capacity) {
            problems.push_back(prefix + std::string(definition.name) + ": length byte " +
                               std::to_string(length) + " exceeds the capacity of " +
                               std::to_string(definition.capacity));
        }
    }
    constexpr auto flag = CardSaveRules<Layout>::kFlag;
    if (!record.Flag(flag)) {
        problems.push_back(prefix + std::string(FixedRecord<Layout>::Definition(flag).name) + ": \"" +
                           record.Text(flag) + "\" is neither \"" + std::string(kFlagYes) +
                           "\" nor \"" + std::string(kFlagNo) + "\"");
    }
}

template <typename Layout>
int Info(const Invocation& invocation, std::ostream& out, std::ostream& err) {
    std::vector<std::string> problems;
    const ArchiveResult<FileShape> shape = ScanArchiveFile<Layout>(
        invocation.file, [&](std::int32_t number, const FixedRecord<Layout>& record) {
            FindProblems(number, record, problems);
            return true;
        });
    if (!shape) return ReportArchiveFailure(err, invocation.file, shape.failure());

    // Problems are findings, not failures: the status stays kExitDone however many are listed.
    out << "archive: " << KindName(invocation.kind) << " (records of " << Layout::kSize
        << " bytes)\n"
        << "records: " << shape->records << '\n'
        << "partial tail: " << shape->partialTailBytes << " bytes\n"
        << "problems: " << problems.size() << '\n';
    for (const std::string& problem : problems) out << problem << '\n';
    return kExitDone;
}

}  // namespace

int RunInfo(const Invocation& invocation, std::ostream& out, std::ostream& err) {
    if (!ReportUnlessExisting(err, invocation.file)) return kExitBadInput;
    return WithLayout(invocation.kind, [&]<typename Layout>(std::type_identity<Layout>) {
        return Info<Layout>(invocation, out, err);
    });
}

}  // namespace brevano::tool
