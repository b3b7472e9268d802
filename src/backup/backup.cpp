/*
 * Makes, checks and restores zip copies of a program folder's data. CreateBackup lists the items,
 * writes them with a manifest to a temporary file, reads that file back and commits it only when
 * both manifests agree. RestoreBackup goes the other way: ReadBackup unpacks the copy into a
 * staging folder through StagingTarget, then PutInPlace swaps current and staged data by renames.
 * The swap depends on its order: locks, plan, journal, moves, end of the journal, release of the
 * locks. Failures travel back as BackupFailure values.
 */
#include "backup/backup.h"

#include <optional>
#include <system_error>
#include <vector>

#include "backup/backup_contents.h"
#include "backup/restore_journal.h"
#include "backup/restore_staging.h"
#include "backup/zip_reading.h"
#include "backup/zip_writing.h"
#include "core/file_replacer.h"
#include "core/native_file.h"
#include "core/utf8_path.h"

namespace brevano {
namespace {

BackupFailure Missing(const std::filesystem::path& folder) {
    return {BackupProblem::FolderMissing, PathToUtf8(folder), {}};
}

// The error code overload returns false when the path cannot be examined, so an unreachable folder
// is reported as missing instead of throwing.
bool IsFolder(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

// Writes a copy's entries below a staging folder, each file through its own replacer.
class StagingTarget final : public BackupEntryTarget {
public:
    StagingTarget(std::filesystem::path folder, std::filesystem::path programFolder)
        : folder_(std::move(folder)), programFolder_(std::move(programFolder)) {}

    // Nothing is written when the copy's data cannot fit: a disk filled half-way would stop
    // the other stations' saves while the restore fails.
    std::optional<BackupFailure> Prepare(const BackupManifest& manifest) override {
        constexpr std::uint64_t kBlock = 4096;  // what a file or a folder takes at least on disk
        std::uint64_t needed = manifest.folders.size() * kBlock;
        // Rounds each size up to whole blocks: 1 byte counts as 4096, 4097 bytes as (4097 + 4095)
        // / 4096 * 4096 = 8192.
        for (const ManifestFile& file : manifest.files) needed += (file.size + kBlock - 1) / kBlock * kBlock;
        std::error_code error;
        const std::filesystem::space_info space = std::filesystem::space(folder_, error);
        // When the free space cannot be told the restore goes on; a disk that does fill up then
        // shows as a failed write.
        if (error || space.available >= needed) return std::nullopt;
        return BackupFailure{BackupProblem::NoSpace, PathToUtf8(programFolder_),
                             "needs " + std::to_string(needed) + " bytes, " + std::to_string(space.available) +
                                 " free"};
    }

    bool Folder(const std::string& name) override {
        std::error_code error;
        std::filesystem::create_directories(folder_ / PathFromUtf8(name), error);
        return !error;
    }
    // Must come before Write and EndFile, which dereference the replacer emplaced here. The parent
    // folders are made as well, so a file does not depend on its folder's own entry having come
    // first.
    bool BeginFile(const std::string& name) override {
        const std::filesystem::path path = folder_ / PathFromUtf8(name);
        std::error_code error;
        std::filesystem::create_directories(path.parent_path(), error);
        file_.emplace(path);
        // The empty write lets a replacer that cannot write say so now, before any data is handed
        // to it.
        return !error && file_->Write({});
    }
    bool Write(std::string_view bytes) override { return file_->Write(bytes); }
    bool EndFile() override {
        const bool committed = file_->Commit();
        // Dropped whether or not the commit succeeded, so the next BeginFile starts from an empty
        // slot.
        file_.reset();
        return committed;
    }

private:
    std::filesystem::path folder_;
    std::filesystem::path programFolder_;
    std::optional<FileReplacer> file_;
};

// Renames done so far, undone in reverse order when a later one fails.
class Moves {
public:
    bool Move(const std::filesystem::path& from, const std::filesystem::path& to) {
        if (!MoveRestoreItem(from, to)) return false;
        // Recorded only after the rename succeeded, so Undo never tries to reverse a move that did
        // not happen.
        done_.emplace_back(from, to);
        return true;
    }
    void Undo() {
        // The order matters when an item exists on both sides. If the current archive went to the
        // kept folder and the staged one took its name, the staged one must leave first, or the
        // old one would find its name occupied.
        for (auto it = done_.rbegin(); it != done_.rend(); ++it) {
            std::error_code ignored;
            std::filesystem::rename(it->second, it->first, ignored);
        }
        done_.clear();
    }

private:
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> done_;
};

// The plan holds bare file names, not paths; Exchange joins them to programFolder again. Staging
// and kept must therefore both lie directly in that folder.
RestorePlan PlanExchange(const std::filesystem::path& programFolder, const std::filesystem::path& staging,
                         const std::filesystem::path& kept) {
    RestorePlan plan{staging.filename(), kept.filename(), {}, {}};
    for (const std::filesystem::path& current : CurrentDataItems(programFolder)) plan.replaced.push_back(current.filename());
    std::error_code error;
    for (std::filesystem::directory_iterator it(staging, error), end; !error && it != end; it.increment(error)) {
        // The marker belongs to the staging folder itself and must not end up among the restored
        // data.
        if (!IsStagingMarker(it->path())) plan.restored.push_back(it->path().filename());
    }
    return plan;
}

// Moves the current data aside into the kept folder and the staged data into its place; on
// failure everything moved goes back. A crash midway leaves the journal, from which the
// moves are completed later.
std::optional<BackupFailure> Exchange(const std::filesystem::path& programFolder, const RestorePlan& plan) {
    const std::filesystem::path kept = programFolder / plan.kept;
    const std::filesystem::path staging = programFolder / plan.staging;
    Moves moves;
    std::error_code error;
    std::filesystem::create_directory(kept, error);
    if (error) return BackupFailure{BackupProblem::WriteFailed, PathToUtf8(kept), error.message()};
    // Undoes the moves before building the failure, so the caller gets the error with the earlier
    // renames already reversed.
    const auto fail = [&](const std::filesystem::path& item) {
        moves.Undo();
        return BackupFailure{BackupProblem::MoveFailed, PathToUtf8(item), {}};
    };
    // All current items leave before any staged one arrives, because both lists may hold the same
    // name. This also sets aside current items that the copy does not have.
    for (const std::filesystem::path& item : plan.replaced) {
        if (!moves.Move(programFolder / item, kept / item)) return fail(programFolder / item);
    }
    for (const std::filesystem::path& item : plan.restored) {
        if (!moves.Move(staging / item, programFolder / item)) return fail(staging / item);
    }
    return std::nullopt;
}

// The staged data goes into programFolder under the journal and the data's locks.
std::optional<BackupFailure> PutInPlace(const std::filesystem::path& programFolder,
                                        const std::filesystem::path& staging, const std::filesystem::path& kept) {
    // Taken before the plan is made and held until return, so the list of current items is drawn
    // up and carried out under the same locks.
    const ProgramDataLocks locks(programFolder);
    if (!locks.Held()) return BackupFailure{BackupProblem::ArchiveLocked, PathToUtf8(programFolder), {}};
    const RestorePlan plan = PlanExchange(programFolder, staging, kept);
    // The journal must exist before the first rename: it is what a later start completes the moves
    // from. Without one, nothing is moved.
    std::optional<RestoreJournal> journal = RestoreJournal::Begin(programFolder, plan);
    if (!journal) return BackupFailure{BackupProblem::WriteFailed, PathToUtf8(RestoreJournalPath(programFolder)), {}};
    std::optional<BackupFailure> exchanged = Exchange(programFolder, plan);
    std::error_code error;
    // remove deletes a folder only if it is empty, so an item that could not be moved back stays
    // in the kept folder.
    if (exchanged) std::filesystem::remove(kept, error);  // only when still empty
    // Wholly done or wholly undone; the locks go last, so a station that waited finds the
    // new files.
    journal->End();
    return exchanged;
}

}  // namespace

std::string ProgramVersion() { return BREVANO_VERSION; }

BackupResult<BackupSummary> CreateBackup(const std::filesystem::path& programFolder,
                                         const std::filesystem::path& targetFile, const BackupMoment& now,
                                         const std::string& station, const BackupProgress& progress) {
    if (!IsFolder(programFolder)) return Missing(programFolder);
    // A bare file name such as "copy.zip" has no parent path; it stands for the current folder.
    const std::filesystem::path targetFolder = targetFile.parent_path().empty() ? "." : targetFile.parent_path();
    if (!IsFolder(targetFolder)) return Missing(targetFolder);
    // What copies stopped midway left there, by this station or another.
    RemoveStaleTemporaries(targetFolder);
    BackupResult<std::vector<BackupItem>> items = ListBackupItems(programFolder);
    if (!items) return items.failure();

    FileReplacer output(targetFile);
    const BackupFailure writeFailure{BackupProblem::WriteFailed, PathToUtf8(targetFile), {}};
    // An unwritable target is reported here, before any data of the program folder is read into
    // the copy.
    if (!output.Write({})) return writeFailure;
    BackupManifest heading;
    heading.programVersion = ProgramVersion();
    heading.created = FormatMoment(now);
    heading.station = station;
    heading.absentArchives = AbsentArchives(*items);
    BackupResult<BackupManifest> written = WriteBackupZip(*items, std::move(heading), output, targetFile, progress);
    if (!written) return written.failure();
    // The copy is reopened below by its path, so what is still buffered has to reach the file
    // first.
    if (!output.Flush()) return writeFailure;

    // With a null target the entries are checked but not unpacked. A failure would name the
    // temporary file, so its subject is replaced by the target the caller knows.
    BackupResult<BackupManifest> readBack = ReadBackup(output.TemporaryPath(), nullptr, progress);
    if (!readBack) return BackupFailure{readBack.failure().problem, PathToUtf8(targetFile), readBack.failure().detail};
    // The copy agreeing with its own manifest is not enough: that manifest must also equal the one
    // WriteBackupZip returned.
    if (*readBack != *written) {
        return BackupFailure{BackupProblem::Damaged, PathToUtf8(targetFile), "read back other than written"};
    }
    const std::uint64_t zipBytes = output.Size();
    if (!output.Commit()) return writeFailure;
    return BackupSummary{*std::move(written), zipBytes};
}

BackupResult<BackupSummary> VerifyBackup(const std::filesystem::path& zipFile, const BackupProgress& progress) {
    BackupResult<BackupManifest> manifest = ReadBackup(zipFile, nullptr, progress);
    if (!manifest) return manifest.failure();
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(zipFile, error);
    // The copy is already verified at this point, so a size that cannot be read becomes 0 and not
    // a failure.
    return BackupSummary{*std::move(manifest), error ? 0 : size};
}

BackupResult<RestoreSummary> RestoreBackup(const std::filesystem::path& zipFile,
                                           const std::filesystem::path& programFolder, const BackupMoment& now,
                                           const BackupProgress& progress) {
    if (!IsFolder(programFolder)) return Missing(programFolder);
    // A restore interrupted earlier is completed first; one under way elsewhere is waited out
    // by nobody: this one is refused.
    if (const InterruptedRestore earlier = FinishInterruptedRestore(programFolder);
        earlier == InterruptedRestore::Running || earlier == InterruptedRestore::Failed) {
        return BackupFailure{BackupProblem::ArchiveLocked, PathToUtf8(RestoreJournalPath(programFolder)), {}};
    }
    RemoveAbandonedStaging(programFolder);
    // Checked before staging is created, so a refusal for this reason leaves nothing to clear
    // away.
    if (std::optional<BackupFailure> link = LinkLeavingFolder(programFolder)) return *link;
    const std::filesystem::path kept = FreeNameIn(programFolder, PathFromUtf8(RestoreFolderName(now)));
    // Recognisable as temporary, and never taken for data by a backup.
    std::filesystem::path staging = kept;
    // Gives for process 812 the kept folder's name followed by ".tmp-812-0-0", which has the three
    // groups of digits that mark a temporary name.
    staging += ".tmp-" + std::to_string(CurrentProcessId()) + "-0-0";
    std::optional<StagingClaim> claim = StagingClaim::Make(staging);
    if (!claim) return BackupFailure{BackupProblem::WriteFailed, PathToUtf8(programFolder), {}};

    // The copy is read whole, and checked, before anything of the program folder is touched.
    StagingTarget target(staging, programFolder);
    BackupResult<BackupManifest> manifest = ReadBackup(zipFile, &target, progress);
    if (!manifest) {
        RemoveStagingFolder(staging);
        BackupFailure failure = manifest.failure();
        // The subject of a failed write is an entry name relative to the staging folder. It is
        // shown below programFolder, where the file was meant to go.
        if (failure.problem == BackupProblem::WriteFailed) failure.subject = PathToUtf8(programFolder / PathFromUtf8(failure.subject));
        return failure;
    }
    const std::optional<BackupFailure> placed = PutInPlace(programFolder, staging, kept);
    claim.reset();
    RemoveStagingFolder(staging);
    if (placed) return *placed;
    RestoreSummary summary{*std::move(manifest), kept};
    std::error_code error;
    // An empty kept folder means there was no data to replace. It is removed and its path cleared,
    // which tells the caller that nothing was set aside.
    if (std::filesystem::is_empty(kept, error)) {
        std::filesystem::remove(kept, error);
        summary.keptFolder.clear();
    }
    return summary;
}

}  // namespace brevano
