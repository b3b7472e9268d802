// brevano-genarchive FOLDER COUNT [patients|certificates]: appends COUNT made-up cards to the
// archive in FOLDER (patients unless told otherwise), creating both when missing.
#include <charconv>
#include <filesystem>
#include <iostream>
#include <string_view>
#include <system_error>

#include "archive_generator.h"

using namespace brevano;

namespace {

constexpr std::string_view kUsage =
    "Usage: brevano-genarchive FOLDER COUNT [patients|certificates]\n";

}  // namespace

// The exit code tells which step failed: 1 for a bad command line, 2 for the folder, 3 for the
// generation. All arguments but the folder are checked before anything is created, so a mistyped
// count or kind leaves the disk as it was.
int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::cerr << kUsage;
        return 1;
    }
    const std::string_view countText = argv[2];
    std::int32_t count = 0;
    const auto [end, error] =
        std::from_chars(countText.data(), countText.data() + countText.size(), count);
    // from_chars reports text that starts with no number or does not fit 32 bits, but stops
    // without an error at the first character it cannot use: "12x" gives 12 with end at the x,
    // hence the second test. "-5" parses and is refused by the third; 0 passes.
    if (error != std::errc() || end != countText.data() + countText.size() || count < 0) {
        std::cerr << "brevano-genarchive: the count must be a whole number, not \"" << countText
                  << "\"\n"
                  << kUsage;
        return 1;
    }
    const std::string_view kindName = argc == 4 ? argv[3] : "patients";
    if (kindName != "patients" && kindName != "certificates") {
        std::cerr << "brevano-genarchive: unknown archive kind \"" << kindName << "\"\n" << kUsage;
        return 1;
    }
    const auto kind = kindName == "patients" ? bench::GeneratedArchive::Patients
                                             : bench::GeneratedArchive::Certificates;

    const std::filesystem::path folder = argv[1];
    std::error_code created;
    std::filesystem::create_directories(folder, created);
    // The error code decides, not the return value: create_directories also returns false for a
    // folder that already exists.
    if (created) {
        std::cerr << "brevano-genarchive: cannot create " << folder.string() << ": "
                  << created.message() << '\n';
        return 2;
    }
    if (const ArchiveStatus status = bench::GenerateArchive(folder, kind, count); !status) {
        std::cerr << "brevano-genarchive: " << folder.string() << ": "
                  << DescribeArchiveFailure(status.failure()) << '\n';
        return 3;
    }
    return 0;
}
