/*
 * Tells a running restore's staging folder from one left behind, using a marker file and its lock.
 * Make creates the folder and holds the marker locked for the life of the StagingClaim.
 * RemoveAbandonedStaging first asks the journal which folder is still needed, then probes the
 * marker of each other staging folder and deletes the unclaimed ones. An unreadable journal stops
 * the sweep before it deletes anything.
 */
#include "backup/restore_staging.h"

#include <chrono>
#include <string>
#include <system_error>

#include "backup/restore_journal.h"
#include "core/file_replacer.h"

namespace brevano {
namespace {

namespace fs = std::filesystem;

constexpr std::u8string_view kMarkerName = u8"~brevano-ripristino.lock";
constexpr std::u8string_view kStagingPrefix = u8"Ripristino_";
constexpr std::u8string_view kStagingMark = u8".tmp-";
// Far longer than unpacking any copy takes.
constexpr auto kUnmarkedStaleAfter = std::chrono::hours(1);

enum class Claim { Held, Free, NoMarker };

Claim ClaimOf(const fs::path& staging) {
    std::optional<NativeFile> marker = NativeFile::Open(staging / kMarkerName, NativeFile::Mode::ReadExisting);
    if (!marker) return Claim::NoMarker;
    // A shared probe conflicts with the exclusive lock Make takes but not with another sweep's
    // probe. The marker closes again on return, before the caller deletes the folder.
    return marker->TryLock(NativeFile::LockKind::Shared) == NativeFile::LockOutcome::HeldElsewhere ? Claim::Held
                                                                                                    : Claim::Free;
}

bool OlderThan(const fs::path& path, fs::file_time_type::duration age) {
    std::error_code error;
    const fs::file_time_type written = fs::last_write_time(path, error);
    // A time that cannot be read counts as recent, so the folder stays.
    return !error && written < fs::file_time_type::clock::now() - age;
}

// The staging folder an interrupted restore still needs; empty when there is none. Nothing
// when a journal is there but cannot be read: then no staging folder is safe to remove.
std::optional<fs::path> StagingOfJournal(const fs::path& programFolder) {
    const fs::path journal = RestoreJournalPath(programFolder);
    std::error_code error;
    // If the existence check itself fails, the read below decides; its failure gives nullopt, not
    // the empty path.
    if (!fs::exists(journal, error) && !error) return fs::path();
    const std::optional<std::string> text = ReadWholeFile(journal);
    if (!text) return std::nullopt;
    const std::optional<RestorePlan> plan = ParseRestorePlan(*text);
    if (!plan) return std::nullopt;
    return plan->staging;
}

}  // namespace

std::optional<StagingClaim> StagingClaim::Make(const fs::path& staging) {
    std::error_code error;
    // An existing folder also gives false here, so the cleanup below cannot delete one this call
    // did not create.
    if (!fs::create_directory(staging, error)) return std::nullopt;
    std::optional<NativeFile> marker = NativeFile::Open(staging / kMarkerName, NativeFile::Mode::CreateNew);
    if (!marker || marker->TryLock(NativeFile::LockKind::Exclusive) != NativeFile::LockOutcome::Taken) {
        // Closed before the removal, since Windows can refuse to delete a file that is still open.
        marker.reset();
        fs::remove_all(staging, error);
        return std::nullopt;
    }
    return StagingClaim(*std::move(marker));
}

bool IsStagingMarker(const fs::path& entry) { return entry.filename().u8string() == kMarkerName; }

bool IsStagingFolderName(const fs::path& name) {
    const std::u8string text = name.filename().u8string();
    return text.starts_with(kStagingPrefix) && text.find(kStagingMark) != std::u8string::npos;
}

void RemoveStagingFolder(const fs::path& staging) {
    std::error_code ignored;
    fs::remove_all(staging, ignored);
}

void RemoveAbandonedStaging(const fs::path& programFolder) {
    const std::optional<fs::path> needed = StagingOfJournal(programFolder);
    if (!needed) return;
    std::error_code error;
    for (fs::directory_iterator entry(programFolder, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        std::error_code ignored;
        const fs::path& folder = entry->path();
        // The journal's name is compared with a bare file name; the empty path matches no entry.
        if (!IsStagingFolderName(folder) || folder.filename() == *needed || !entry->is_directory(ignored)) continue;
        const Claim claim = ClaimOf(folder);
        if (claim == Claim::Free || (claim == Claim::NoMarker && OlderThan(folder, kUnmarkedStaleAfter))) {
            RemoveStagingFolder(folder);
        }
    }
}

}  // namespace brevano
