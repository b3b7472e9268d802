// A station in the several-stations test: appends signed cards, or scans checking that
// every card it sees is whole.
//   archive_worker append FOLDER STATION COUNT
//   archive_worker scan FOLDER ROUNDS
#include <string>
#include <vector>

#include "core/patient_archive.h"
#include "core/program_arguments.h"
#include "core/utf8_path.h"
#include "station_card.h"

using namespace brevano;

namespace {

int Append(const std::filesystem::path& folder, int station, int count) {
    for (int i = 0; i < count; ++i) {
        auto archive = OpenPatientArchive(folder, ArchiveAccess::Write);
        if (!archive) return 2;
        if (!AppendPatientRecord(*archive, test::StationCard(station, i))) return 3;
        if (!ClosePatientArchive(*archive)) return 4;
    }
    return 0;
}

int Scan(const std::filesystem::path& folder, int rounds) {
    for (int round = 0; round < rounds; ++round) {
        bool whole = true;
        const ArchiveStatus status = ScanPatientArchive(folder, [&](std::int32_t, const TSchedaPaziente& card) {
            whole = test::IsWholeStationCard(card);
            return whole;
        });
        if (!status) return 5;
        if (!whole) return 6;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments = ProgramArguments(argc, argv);
    if (arguments.size() != 4 && arguments.size() != 5) return 1;
    const std::string& mode = arguments[1];
    const std::filesystem::path folder = PathFromUtf8(arguments[2]);
    if (mode == "append" && arguments.size() == 5)
        return Append(folder, std::stoi(arguments[3]), std::stoi(arguments[4]));
    if (mode == "scan" && arguments.size() == 4) return Scan(folder, std::stoi(arguments[3]));
    return 1;
}
