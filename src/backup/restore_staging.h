// The staging folder where a restore unpacks the copy before it touches the program folder.
// A restore under way claims its staging folder: a marker file in it, locked for as long as
// the restore lives, so the lock goes with the process however it ends. A staging folder that
// nobody claims is what a stopped restore left, and goes; this holds on a shared folder too,
// where the restore may be another station's, whose process id means nothing here.
#pragma once

#include <filesystem>
#include <optional>

#include "core/native_file.h"

namespace brevano {

class StagingClaim {
public:
    // Creates the folder and its marker, locked.
    static std::optional<StagingClaim> Make(const std::filesystem::path& staging);

private:
    explicit StagingClaim(NativeFile marker) : marker_(std::move(marker)) {}
    NativeFile marker_;
};

// Whether an entry of a staging folder is its marker rather than data of the copy.
bool IsStagingMarker(const std::filesystem::path& entry);

// Whether a name directly in the program folder is one a restore gives its staging folder.
bool IsStagingFolderName(const std::filesystem::path& name);

// Removes the staging folder and whatever it still holds.
void RemoveStagingFolder(const std::filesystem::path& staging);

// Removes the staging folders of programFolder whose restore no longer runs: unclaimed, or,
// without a marker (made just before it, or by a program before claims), older than an hour.
// The staging folder an interrupted restore's journal names stays: its data is still to move.
void RemoveAbandonedStaging(const std::filesystem::path& programFolder);

}  // namespace brevano
