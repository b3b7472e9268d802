/*
 * Writes an archive as one JSON object per line, each record going out as the scan hands it over.
 * RunDump checks the file first, then lets the archive's kind choose the layout for the scan.
 */
#include <ostream>

#include "archive_file.h"
#include "command_support.h"
#include "commands.h"
#include "record_json.h"

namespace brevano::tool {
namespace {

template <typename Layout>
int Dump(const std::filesystem::path& file, std::ostream& out, std::ostream& err) {
    const ArchiveResult<FileShape> shape =
        ScanArchiveFile<Layout>(file, [&](std::int32_t number, const FixedRecord<Layout>& record) {
            out << RecordToJson(number, record).dump() << '\n';
            return static_cast<bool>(out);  // no use going on once the output fails
        });
    if (!shape) return ReportArchiveFailure(err, file, shape.failure());
    // A failed output gets no status here: the stream keeps its error state, which EndWith in
    // main.cpp turns into kExitStreamFailure.
    return kExitDone;
}

}  // namespace

int RunDump(const Invocation& invocation, std::ostream& out, std::ostream& err) {
    if (!ReportUnlessExisting(err, invocation.file)) return kExitBadInput;
    return WithLayout(invocation.kind, [&]<typename Layout>(std::type_identity<Layout>) {
        return Dump<Layout>(invocation.file, out, err);
    });
}

}  // namespace brevano::tool
