/*
 * Reads a backup zip against its manifest and, when given a target, passes folders and file
 * contents on to it. ReadManifest must come first: it parses the manifest and fills expected_, the
 * table ReadEntries checks each zip entry against. Each file is streamed through ReadEntry, hashed
 * and, with a target, written as it is read. A null target makes the same pass a pure
 * verification. The first problem ends the reading with a BackupFailure.
 */
#include "backup/zip_reading.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "backup/backup_contents.h"
#include "backup/sha256.h"
#include "backup/zip_io.h"
#include "core/utf8_path.h"

namespace brevano {
namespace {

// Entries are streamed through a buffer of this size, so a large file does not have to fit in
// memory.
constexpr std::size_t kChunk = 256 * 1024;
constexpr zip_uint64_t kMaxManifestBytes = 64 * 1024 * 1024;

struct ZipFileClose {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
using ZipEntry = std::unique_ptr<zip_file_t, ZipFileClose>;

class BackupReader {
public:
    BackupReader(zip_t* archive, std::string zipName, BackupEntryTarget* target)
        : archive_(archive), zipName_(std::move(zipName)), target_(target) {}

    std::optional<BackupFailure> ReadManifest() {
        const zip_int64_t index = zip_name_locate(archive_, kManifestEntryName.data(), ZIP_FL_ENC_RAW);
        zip_stat_t stat;
        if (index < 0 || zip_stat_index(archive_, static_cast<zip_uint64_t>(index), 0, &stat) < 0 ||
            stat.size > kMaxManifestBytes) {
            return Damaged("it holds no manifest");
        }
        std::string text;
        if (auto failure = ReadEntry(static_cast<zip_uint64_t>(index), kManifestEntryName, stat.size,
                                     [&](std::string_view bytes) {
                                         text.append(bytes);
                                         return true;
                                     })) {
            return failure;
        }
        std::optional<BackupManifest> manifest = ParseManifest(text);
        if (!manifest) return Damaged("its manifest cannot be read");
        manifest_ = std::move(*manifest);
        for (const std::string& folder : manifest_.folders) {
            // Folder names must end in a slash and file names must not, so the two kinds cannot
            // collide in expected_. A failed emplace means the manifest lists a name twice.
            if (!folder.ends_with('/') || !IsRestorableEntryName(folder) || !expected_.emplace(folder, nullptr).second)
                return Damaged("its manifest names \"" + folder + "\"");
        }
        // expected_ keeps pointers to these elements, so manifest_ must stay untouched until the
        // entries are read.
        for (const ManifestFile& file : manifest_.files) {
            if (file.name.ends_with('/') || !IsRestorableEntryName(file.name) ||
                !expected_.emplace(file.name, &file).second)
                return Damaged("its manifest names \"" + file.name + "\"");
        }
        return CheckArchives();
    }

    std::optional<BackupFailure> ReadEntries(const BackupProgress& progress) {
        const zip_int64_t count = zip_get_num_entries(archive_, 0);
        std::set<std::string> seen;
        for (zip_uint64_t index = 0; index < static_cast<zip_uint64_t>(count); ++index) {
            // Names are the bytes the file system gave; no guessing of an encoding.
            const char* rawName = zip_get_name(archive_, index, ZIP_FL_ENC_RAW);
            if (!rawName) return Damaged(zip_strerror(archive_));
            const std::string name = rawName;
            if (name == kManifestEntryName) continue;
            const auto expected = expected_.find(name);
            // Refuses both an entry the manifest does not list and a second entry of the same
            // name. The name enters seen only once it is known to be expected, so seen remains a
            // subset of expected_.
            if (expected == expected_.end() || !seen.insert(name).second)
                return Damaged("\"" + name + "\" is not in its manifest");
            // Reports the entries finished before this one: with 5 expected, the calls run from 0
            // of 5 to 4 of 5.
            if (progress) progress(seen.size() - 1, expected_.size(), name);
            const ManifestFile* file = expected->second;
            // A null pointer marks a folder: there is no content to read, only the target to tell.
            if (!file) {
                if (target_ && !target_->Folder(name)) return WriteFailure(name);
                continue;
            }
            if (auto failure = ReadFile(index, *file)) return failure;
        }
        // As seen holds only expected names, equal counts mean that none is missing.
        if (seen.size() != expected_.size()) return Damaged("entries of its manifest are missing");
        return std::nullopt;
    }

    const BackupManifest& Manifest() const { return manifest_; }
    // Moves the manifest out from under expected_, so this must be the last use of the reader.
    BackupManifest TakeManifest() { return std::move(manifest_); }

private:
    // Each archive is whole records, or absent from a folder that had none.
    std::optional<BackupFailure> CheckArchives() const {
        // Without this list in the manifest, an archive that is not in the zip's manifest entries
        // counts as missing.
        const std::optional<std::vector<std::string>>& absent = manifest_.absentArchives;
        if (absent) {
            for (const std::string& name : *absent) {
                // Refuses a name that has no record size, and one listed more than once.
                if (ArchiveRecordSize(name) == 0 || std::count(absent->begin(), absent->end(), name) > 1)
                    return Damaged("its manifest names \"" + name + "\" as absent");
            }
        }
        for (std::string_view archive : kArchiveNames) {
            const auto found = expected_.find(std::string(archive));
            const bool saidAbsent = absent && std::find(absent->begin(), absent->end(), archive) != absent->end();
            if (found == expected_.end()) {
                // Neither listed as a file nor declared absent: this gets its own problem code,
                // apart from Damaged.
                if (!saidAbsent) return BackupFailure{BackupProblem::ArchiveMissing, zipName_, std::string(archive)};
                continue;
            }
            if (saidAbsent) return Damaged("its manifest names \"" + std::string(archive) + "\" as absent");
            const std::uint64_t recordSize = ArchiveRecordSize(archive);
            const std::uint64_t size = found->second->size;
            // With records of 100 bytes, a size of 1050 is refused as 10 whole records and a tail
            // of 50 bytes.
            if (size % recordSize != 0) {
                return Damaged("\"" + std::string(archive) + "\" is " + std::to_string(size) + " bytes: " +
                               std::to_string(size / recordSize) + " whole records of " + std::to_string(recordSize) +
                               " bytes and a partial tail of " + std::to_string(size % recordSize) + " bytes");
            }
        }
        return std::nullopt;
    }

    std::optional<BackupFailure> ReadFile(zip_uint64_t index, const ManifestFile& file) {
        zip_stat_t stat;
        // Compared before BeginFile, so a size that already disagrees with the manifest never
        // reaches the target.
        if (zip_stat_index(archive_, index, 0, &stat) < 0 || !(stat.valid & ZIP_STAT_SIZE) || stat.size != file.size)
            return Damaged("\"" + file.name + "\" differs from its manifest");
        if (target_ && !target_->BeginFile(file.name)) return WriteFailure(file.name);
        Sha256 hash;
        std::uint64_t size = 0;
        bool written = true;
        if (auto failure = ReadEntry(index, file.name, file.size, [&](std::string_view bytes) {
                hash.Update(bytes);
                size += bytes.size();
                // ReadEntry returns nothing both at the end of the entry and when take stops it,
                // so this flag is what tells a failed write from a complete read.
                written = !target_ || target_->Write(bytes);
                return written;
            })) {
            return failure;
        }
        if (!written) return WriteFailure(file.name);
        // The hash is known only after the bytes have gone to the target. On a mismatch EndFile is
        // not called, so a target must not treat a file as good before EndFile.
        if (size != file.size || hash.HexDigest() != file.sha256)
            return Damaged("\"" + file.name + "\" differs from its manifest");
        if (target_ && !target_->EndFile()) return WriteFailure(file.name);
        return std::nullopt;
    }

    // Reads one entry to its end, where libzip checks its CRC, but never further than one
    // byte beyond the size it declares: a copy that lies about a size is refused at once,
    // and nothing beyond that size reaches take. take returns false to stop.
    template <typename Take>
    std::optional<BackupFailure> ReadEntry(zip_uint64_t index, std::string_view name, std::uint64_t declared,
                                           Take&& take) {
        ZipEntry entry(zip_fopen_index(archive_, index, 0));
        if (!entry) return Damaged("\"" + std::string(name) + "\": " + zip_strerror(archive_));
        std::string chunk(kChunk, '\0');
        for (std::uint64_t total = 0;;) {
            // Asks for one byte more than remains. For a declared size of 10, the first read wants
            // 11 and gets 10, and the next wants 1 and gets 0, which is the end. An eleventh byte
            // would push total past declared and be refused. Since total never exceeds declared
            // here, the subtraction cannot wrap.
            const std::uint64_t wanted = std::min<std::uint64_t>(chunk.size(), declared - total + 1);
            const zip_int64_t read = zip_fread(entry.get(), chunk.data(), wanted);
            if (read < 0) return Damaged("\"" + std::string(name) + "\": " + zip_file_strerror(entry.get()));
            if (read == 0) return std::nullopt;
            total += static_cast<std::uint64_t>(read);
            if (total > declared) {
                return Damaged("\"" + std::string(name) + "\" holds more than the " + std::to_string(declared) +
                               " bytes it declares");
            }
            if (!take(std::string_view(chunk.data(), static_cast<std::size_t>(read)))) return std::nullopt;
        }
    }

    BackupFailure Damaged(std::string detail) const { return {BackupProblem::Damaged, zipName_, std::move(detail)}; }
    static BackupFailure WriteFailure(const std::string& name) { return {BackupProblem::WriteFailed, name, {}}; }

    // Not owned: the archive, and the target if there is one, must outlive the reader.
    zip_t* archive_;
    std::string zipName_;
    BackupEntryTarget* target_;
    BackupManifest manifest_;
    std::map<std::string, const ManifestFile*> expected_;  // folders map to nothing
};

}  // namespace

BackupResult<BackupManifest> ReadBackup(const std::filesystem::path& zipFile, BackupEntryTarget* target,
                                        const BackupProgress& progress) {
    const std::string zipName = PathToUtf8(zipFile);
    std::error_code error;
    // A path that is not a regular file is reported as ReadFailed, apart from a zip that is there
    // but will not open, which is Damaged.
    if (!std::filesystem::is_regular_file(zipFile, error)) return BackupFailure{BackupProblem::ReadFailed, zipName, "no such file"};
    std::string reason;
    // Uses the default Checked opening, so inconsistent zip headers are refused before the
    // manifest is read.
    ZipArchive archive = OpenZip(zipFile, reason);
    if (!archive) return BackupFailure{BackupProblem::Damaged, zipName, reason};
    BackupReader reader(archive.get(), zipName, target);
    if (auto failure = reader.ReadManifest()) return *failure;
    // The target sees the accepted manifest before any folder or file, and can still stop the run
    // while nothing has been passed to it.
    if (target) {
        if (auto failure = target->Prepare(reader.Manifest())) return *failure;
    }
    if (auto failure = reader.ReadEntries(progress)) return *failure;
    return reader.TakeManifest();
}

}  // namespace brevano
