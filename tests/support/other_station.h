// Another station on the same shared folder: a real process that shows one record, changes one
// field and saves it, as a card window does.
#pragma once

#include <filesystem>
#include <string>

#include "core/utf8_path.h"
#include "support/child_process.h"

namespace brevano::test {

// archive: "Pazienti.pro" or "Certificati.pro"; field: its name in the record. The station's
// exit status, 0 when it saved.
inline int SaveAtOtherStation(const std::filesystem::path& folder, const std::string& archive, int number,
                              const std::string& field, const std::string& text) {
    ChildProcess station(
        {BREVANO_ARCHIVE_WORKER, "save", PathToUtf8(folder), archive, std::to_string(number), field, text});
    return station.Wait();
}

}  // namespace brevano::test
