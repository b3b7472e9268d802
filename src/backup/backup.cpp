#include "backup/backup.h"

#include <array>
#include <optional>
#include <system_error>
#include <vector>

#include "backup/backup_contents.h"
#include "backup/zip_reading.h"
#include "backup/zip_writing.h"
#include "core/certificate_record.h"
#include "core/file_replacer.h"
#include "core/native_file.h"
#include "core/patient_record.h"
#include "core/record_file.h"
#include "core/utf8_path.h"

namespace brevano {
namespace {

constexpr std::array<std::string_view, 2> kSharedArchives = {PatientLayout::kFileName, CertificateLayout::kFileName};

BackupFailure Missing(const std::filesystem::path& folder) {
    return {BackupProblem::FolderMissing, PathToUtf8(folder), {}};
}

bool IsFolder(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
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
        for (const ManifestFile& file : manifest.files) needed += (file.size + kBlock - 1) / kBlock * kBlock;
        std::error_code error;
        const std::filesystem::space_info space = std::filesystem::space(folder_, error);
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
    bool BeginFile(const std::string& name) override {
        const std::filesystem::path path = folder_ / PathFromUtf8(name);
        std::error_code error;
        std::filesystem::create_directories(path.parent_path(), error);
        file_.emplace(path);
        return !error && file_->Write({});
    }
    bool Write(std::string_view bytes) override { return file_->Write(bytes); }
    bool EndFile() override {
        const bool committed = file_->Commit();
        file_.reset();
        return committed;
    }

private:
    std::filesystem::path folder_;
    std::filesystem::path programFolder_;
    std::optional<FileReplacer> file_;
};

// A folder name in programFolder not taken yet: name, then name_2, name_3, ...
std::filesystem::path FreeName(const std::filesystem::path& programFolder, const std::string& name) {
    std::filesystem::path candidate = programFolder / PathFromUtf8(name);
    for (int suffix = 2; Exists(candidate); ++suffix) {
        candidate = programFolder / PathFromUtf8(name + "_" + std::to_string(suffix));
    }
    return candidate;
}

// Renames done so far, undone in reverse order when a later one fails.
class Moves {
public:
    bool Move(const std::filesystem::path& from, const std::filesystem::path& to) {
        std::error_code error;
        std::filesystem::rename(from, to, error);
        if (error) return false;
        done_.emplace_back(from, to);
        return true;
    }
    void Undo() {
        for (auto it = done_.rbegin(); it != done_.rend(); ++it) {
            std::error_code ignored;
            std::filesystem::rename(it->second, it->first, ignored);
        }
        done_.clear();
    }

private:
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> done_;
};

// Every archive of programFolder opened and held under its exclusive lock, so no station
// reads or writes it while it is exchanged.
std::optional<std::vector<NativeFile>> LockArchives(const std::filesystem::path& programFolder) {
    std::vector<NativeFile> held;
    for (std::string_view name : kSharedArchives) {
        const std::filesystem::path path = programFolder / name;
        if (!Exists(path)) continue;
        std::optional<NativeFile> file = NativeFile::Open(path, NativeFile::Mode::OpenOrCreate);
        if (!file || !LockWithin(*file, NativeFile::LockKind::Exclusive)) return std::nullopt;
        held.push_back(std::move(*file));
    }
    return held;
}

// Moves the current data aside into kept and the staged data into its place; on failure
// everything moved goes back.
std::optional<BackupFailure> Exchange(const std::filesystem::path& programFolder, const std::filesystem::path& staging,
                                      const std::filesystem::path& kept) {
    Moves moves;
    std::error_code error;
    std::filesystem::create_directory(kept, error);
    if (error) return BackupFailure{BackupProblem::WriteFailed, PathToUtf8(kept), error.message()};
    for (const std::filesystem::path& current : CurrentDataItems(programFolder)) {
        if (!moves.Move(current, kept / current.filename())) {
            moves.Undo();
            return BackupFailure{BackupProblem::MoveFailed, PathToUtf8(current), {}};
        }
    }
    for (std::filesystem::directory_iterator it(staging, error), end; !error && it != end; it.increment(error)) {
        if (!moves.Move(it->path(), programFolder / it->path().filename())) {
            moves.Undo();
            return BackupFailure{BackupProblem::MoveFailed, PathToUtf8(it->path()), {}};
        }
    }
    if (error) {
        moves.Undo();
        return BackupFailure{BackupProblem::MoveFailed, PathToUtf8(staging), error.message()};
    }
    return std::nullopt;
}

}  // namespace

std::string ProgramVersion() { return BREVANO_VERSION; }

BackupResult<BackupSummary> CreateBackup(const std::filesystem::path& programFolder,
                                         const std::filesystem::path& targetFile, const BackupMoment& now,
                                         const std::string& station, const BackupProgress& progress) {
    if (!IsFolder(programFolder)) return Missing(programFolder);
    const std::filesystem::path targetFolder = targetFile.parent_path().empty() ? "." : targetFile.parent_path();
    if (!IsFolder(targetFolder)) return Missing(targetFolder);
    BackupResult<std::vector<BackupItem>> items = ListBackupItems(programFolder);
    if (!items) return items.failure();

    FileReplacer output(targetFile);
    const BackupFailure writeFailure{BackupProblem::WriteFailed, PathToUtf8(targetFile), {}};
    if (!output.Write({})) return writeFailure;
    BackupManifest heading;
    heading.programVersion = ProgramVersion();
    heading.created = FormatMoment(now);
    heading.station = station;
    heading.absentArchives = AbsentArchives(*items);
    BackupResult<BackupManifest> written = WriteBackupZip(*items, std::move(heading), output, targetFile, progress);
    if (!written) return written.failure();
    if (!output.Flush()) return writeFailure;

    BackupResult<BackupManifest> readBack = ReadBackup(output.TemporaryPath(), nullptr, progress);
    if (!readBack) return BackupFailure{readBack.failure().problem, PathToUtf8(targetFile), readBack.failure().detail};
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
    return BackupSummary{*std::move(manifest), error ? 0 : size};
}

BackupResult<RestoreSummary> RestoreBackup(const std::filesystem::path& zipFile,
                                           const std::filesystem::path& programFolder, const BackupMoment& now,
                                           const BackupProgress& progress) {
    if (!IsFolder(programFolder)) return Missing(programFolder);
    if (std::optional<BackupFailure> link = LinkLeavingFolder(programFolder)) return *link;
    const std::filesystem::path kept = FreeName(programFolder, RestoreFolderName(now));
    // Recognisable as temporary, and never taken for data by a backup.
    std::filesystem::path staging = kept;
    staging += ".tmp-" + std::to_string(CurrentProcessId()) + "-0-0";
    std::error_code error;
    std::filesystem::create_directory(staging, error);
    if (error) return BackupFailure{BackupProblem::WriteFailed, PathToUtf8(programFolder), error.message()};
    const auto removeStaging = [&] { std::filesystem::remove_all(staging, error); };

    // The copy is read whole, and checked, before anything of the program folder is touched.
    StagingTarget target(staging, programFolder);
    BackupResult<BackupManifest> manifest = ReadBackup(zipFile, &target, progress);
    if (!manifest) {
        removeStaging();
        BackupFailure failure = manifest.failure();
        if (failure.problem == BackupProblem::WriteFailed) failure.subject = PathToUtf8(programFolder / PathFromUtf8(failure.subject));
        return failure;
    }

    std::optional<std::vector<NativeFile>> locks = LockArchives(programFolder);
    if (!locks) {
        removeStaging();
        return BackupFailure{BackupProblem::ArchiveLocked, PathToUtf8(programFolder), {}};
    }
    const std::optional<BackupFailure> exchanged = Exchange(programFolder, staging, kept);
    locks.reset();
    removeStaging();
    if (exchanged) {
        std::filesystem::remove(kept, error);  // only when still empty
        return *exchanged;
    }
    RestoreSummary summary{*std::move(manifest), kept};
    if (std::filesystem::is_empty(kept, error)) {
        std::filesystem::remove(kept, error);
        summary.keptFolder.clear();
    }
    return summary;
}

}  // namespace brevano
