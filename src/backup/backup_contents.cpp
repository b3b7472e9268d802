/*
 * Decides which names in the program folder are data and turns them into the list of items a copy
 * holds. CurrentDataItems picks the top-level names, and DataWalk resolves each one, checks its
 * kind and descends into folders, recording a folder before its contents. The name rules rest on
 * one table of files and two folder patterns, and the walk applies the same IsRestorableEntryName
 * test that describes acceptable entry names, so it lists no name that test refuses. Links are
 * compared with the canonical root, so the root has to be resolved before the walk begins.
 */
#include "backup/backup_contents.h"

#include <algorithm>
#include <array>
#include <system_error>

#include "core/certificate_record.h"
#include "core/patient_record.h"
#include "core/practice_settings.h"
#include "core/utf8_path.h"

namespace brevano {
namespace {

struct DataFile {
    std::string_view name;
    // Also decides whether an item is read under the shared archive lock: AddItem sets
    // sharedArchive only for a size other than 0.
    std::size_t recordSize;  // 0: not an archive
};

// The password file's name belongs to the access window's store; it is data all the same.
constexpr std::array<DataFile, 4> kDataFiles = {{
    {PatientLayout::kFileName, PatientLayout::kSize},
    {CertificateLayout::kFileName, CertificateLayout::kSize},
    {kPracticeSettingsFileName, 0},
    {"unins000.dll", 0},
}};
// The archive names are written out in the header as well; this stops the build if the two lists
// ever differ in name or order.
static_assert(kArchiveNames[0] == PatientLayout::kFileName && kArchiveNames[1] == CertificateLayout::kFileName);
constexpr std::string_view kAttachmentFolder = "Documenti_Allegati";
constexpr std::string_view kPatientFolderPrefix = "Paziente_";
// What a file being replaced is called until it is renamed over its target.
constexpr std::string_view kTemporaryMark = ".tmp-";

bool AllDigits(std::string_view text) {
    // Empty text is refused, so "Paziente_" alone is no data folder while "Paziente_12" is one.
    // Comparing characters directly keeps the locale out of it.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsDataFolderName(std::string_view name) {
    return name == kAttachmentFolder ||
           (name.starts_with(kPatientFolderPrefix) && AllDigits(name.substr(kPatientFolderPrefix.size())));
}

// Matches the exact name, case included. The pointer leads into the constant table and stays valid
// for the whole run; null means the name is not listed.
const DataFile* DataFileNamed(std::string_view name) {
    const auto found = std::find_if(kDataFiles.begin(), kDataFiles.end(), [&](const DataFile& f) { return f.name == name; });
    return found == kDataFiles.end() ? nullptr : &*found;
}

// "<name>.tmp-<digits>-<digits>-<digits>": left by a replacement that never finished.
bool IsTemporaryName(std::string_view name) {
    const std::size_t mark = name.rfind(kTemporaryMark);
    // A mark at the very start has no target name before it, so such a name is not taken for a
    // temporary one.
    if (mark == std::string_view::npos || mark == 0) return false;
    std::string_view rest = name.substr(mark + kTemporaryMark.size());
    // For "Pazienti.pro.tmp-812-3-0" the rest is "812-3-0", checked as "812", "3" and "0".
    for (int part = 0; part < 3; ++part) {
        const std::size_t dash = rest.find('-');
        if (!AllDigits(rest.substr(0, dash))) return false;
        // A dash must follow the first two groups and none may follow the third, so "812-3" and
        // "812-3-0-1" both fail.
        if ((dash == std::string_view::npos) != (part == 2)) return false;
        if (dash != std::string_view::npos) rest.remove_prefix(dash + 1);
    }
    return true;
}

BackupFailure Failure(BackupProblem problem, const std::filesystem::path& path, std::string detail) {
    return {problem, PathToUtf8(path), std::move(detail)};
}

// Whether inner lies below root; both resolved.
bool IsInside(const std::filesystem::path& inner, const std::filesystem::path& root) {
    // Compares whole path parts, not characters: "/data/app2" is not inside "/data/app". The root
    // itself does not count as inside, since nothing of inner is left over.
    const auto [r, i] = std::mismatch(root.begin(), root.end(), inner.begin(), inner.end());
    return r == root.end() && i != inner.end();
}

// Where a link leads, resolved to the end; a failure naming the link when that is nowhere or
// outside the program folder.
BackupResult<std::filesystem::path> FollowLink(const std::filesystem::path& link, const std::filesystem::path& root) {
    std::error_code error;
    // Resolves the whole chain of links, and fails when some part of it does not exist.
    const std::filesystem::path target = std::filesystem::canonical(link, error);
    if (error) {
        std::error_code ignored;
        // Read only for the message: the name the link holds, even though it leads nowhere.
        const std::filesystem::path named = std::filesystem::read_symlink(link, ignored);
        return Failure(BackupProblem::LinkBroken, link, "to " + PathToUtf8(named) + ": " + error.message());
    }
    // Needs its own test, because IsInside is false for the root and would have it reported as a
    // link leading outside.
    if (target == root) return Failure(BackupProblem::LinkBroken, link, "to the program folder, which holds it");
    if (!IsInside(target, root)) return Failure(BackupProblem::LinkOutside, link, "to " + PathToUtf8(target));
    return target;
}

// Walks the program folder's data, following links that stay inside it.
class DataWalk {
public:
    explicit DataWalk(std::filesystem::path root) : root_(std::move(root)) {}

    // Adds the data item at path (a file, a folder or a link to either) named name.
    std::optional<BackupFailure> AddItem(const std::filesystem::path& path, const std::string& name) {
        std::error_code error;
        // Looks at the item itself, not through it, so that a link can be recognised and its
        // target checked first.
        const std::filesystem::file_status own = std::filesystem::symlink_status(path, error);
        if (error) return Failure(BackupProblem::ReadFailed, path, error.message());
        // Resolved like the folder it is in, or to where its link leads.
        std::filesystem::path source = (walked_.empty() ? root_ : walked_.back()) / path.filename();
        if (std::filesystem::is_symlink(own)) {
            BackupResult<std::filesystem::path> target = FollowLink(path, root_);
            if (!target) return target.failure();
            source = *target;
        }
        const std::filesystem::file_status status = std::filesystem::status(source, error);
        if (error) return Failure(BackupProblem::ReadFailed, path, error.message());
        // The table applies only directly in the program folder. "Documenti_Allegati/Pazienti.pro"
        // is an ordinary attachment, read without the archive lock.
        const bool topLevel = name.find('/') == std::string::npos;
        const DataFile* file = topLevel ? DataFileNamed(name) : nullptr;
        if (std::filesystem::is_directory(status) && !file) {
            // The added slash tells the name check that this is a folder; without it a top-level
            // data folder would be refused as a file.
            if (!IsRestorableEntryName(name + "/")) return UnrestorableName(path);
            return AddFolder(path, source, name);
        }
        if (std::filesystem::is_regular_file(status) && (file || !topLevel)) {
            if (!IsRestorableEntryName(name)) return UnrestorableName(path);
            items_.push_back({name, false, file && file->recordSize != 0, source});
            return std::nullopt;
        }
        // A folder gets this far only under the name of a listed file, such as "Pazienti.pro".
        if (std::filesystem::is_directory(status))
            return Failure(BackupProblem::NotCopyable, path, "a folder where a file belongs");
        // A top-level file gets this far only under a name missing from the table, such as
        // "Paziente_3".
        if (std::filesystem::is_regular_file(status))
            return Failure(BackupProblem::NotCopyable, path, "a file where a folder belongs");
        return Failure(BackupProblem::NotCopyable, path, "neither a file nor a folder");
    }

    // Moves the list out of the walk, so it is meant to be called once, after the last AddItem.
    std::vector<BackupItem> Take() { return std::move(items_); }

private:
    // Adds a folder and, sorted by name so copies of one tree list alike, what it holds.
    std::optional<BackupFailure> AddFolder(const std::filesystem::path& path, const std::filesystem::path& resolved,
                                           const std::string& name) {
        // Only folders still open count. A link back to one of them would make the walk endless,
        // while two sibling links to the same folder are both copied.
        if (std::find(walked_.begin(), walked_.end(), resolved) != walked_.end())
            return Failure(BackupProblem::LinkBroken, path, "to a folder that holds it");
        items_.push_back({name, true, false, resolved});
        std::error_code error;
        std::vector<std::filesystem::directory_entry> entries;
        for (std::filesystem::directory_iterator it(resolved, error), end; !error && it != end; it.increment(error)) {
            entries.push_back(*it);
        }
        if (error) return Failure(BackupProblem::ReadFailed, path, error.message());
        std::sort(entries.begin(), entries.end());
        walked_.push_back(resolved);
        for (const auto& entry : entries) {
            const std::string entryName = PathToUtf8(entry.path().filename());
            // Skipped here only, since at the top level a temporary name is not a data name to
            // begin with.
            if (IsTemporaryName(entryName)) continue;
            if (auto failure = AddItem(path / entry.path().filename(), name + "/" + entryName)) return failure;
        }
        // Left out on failure, because the first failure ends the whole walk and the stack is not
        // used again.
        walked_.pop_back();
        return std::nullopt;
    }

    static BackupFailure UnrestorableName(const std::filesystem::path& path) {
        return Failure(BackupProblem::NotCopyable, path,
                       "its name holds a \\ or a :, which a restore cannot give back");
    }

    std::filesystem::path root_;
    std::vector<std::filesystem::path> walked_;  // the resolved folders the walk is inside
    std::vector<BackupItem> items_;
};

}  // namespace

std::size_t ArchiveRecordSize(std::string_view name) {
    const DataFile* file = DataFileNamed(name);
    return file ? file->recordSize : 0;
}

bool IsDataItemName(std::string_view name) { return DataFileNamed(name) || IsDataFolderName(name); }

std::string_view TopItemOf(std::string_view entryName) { return entryName.substr(0, entryName.find('/')); }

bool IsRestorableEntryName(std::string_view name) {
    const bool folder = name.ends_with('/');
    if (folder) name.remove_suffix(1);
    if (name.empty() || name.find('\\') != std::string_view::npos || name.find(':') != std::string_view::npos)
        return false;
    const std::string_view top = TopItemOf(name);
    const bool inside = top.size() < name.size();
    // A listed file may be neither a folder nor a parent: "Pazienti.pro" passes, "Pazienti.pro/"
    // does not. A data folder needs its slash or something inside it: "Paziente_3/" and
    // "Paziente_3/a.pdf" pass, "Paziente_3" does not.
    if (DataFileNamed(top) ? folder || inside : !IsDataFolderName(top) || (!folder && !inside)) return false;
    while (!name.empty()) {
        const std::string_view part = name.substr(0, name.find('/'));
        // A good first part is not enough: "Paziente_3/../x" would climb out of the data folder,
        // so the parts after it are checked too.
        if (part.empty() || part == "." || part == "..") return false;
        // The last part has no slash behind it, hence the limit to what is left.
        name.remove_prefix(std::min(name.size(), part.size() + 1));
    }
    return true;
}

BackupResult<std::vector<BackupItem>> ListBackupItems(const std::filesystem::path& programFolder) {
    std::error_code error;
    const std::filesystem::path root = std::filesystem::canonical(programFolder, error);
    if (error || !std::filesystem::is_directory(root, error)) {
        return BackupFailure{BackupProblem::FolderMissing, PathToUtf8(programFolder), {}};
    }
    DataWalk walk(root);
    // The paths keep the spelling the caller gave, so failures name them that way; only the walk
    // works with the resolved root.
    for (const std::filesystem::path& path : CurrentDataItems(programFolder)) {
        if (auto failure = walk.AddItem(path, PathToUtf8(path.filename()))) return *failure;
    }
    return walk.Take();
}

std::vector<std::string> AbsentArchives(const std::vector<BackupItem>& items) {
    std::vector<std::string> absent;
    for (std::string_view archive : kArchiveNames) {
        // Item names are relative, so an attachment that shares an archive's name does not count
        // as the archive. An empty list yields both archives.
        if (std::none_of(items.begin(), items.end(), [&](const BackupItem& item) { return item.name == archive; }))
            absent.emplace_back(archive);
    }
    return absent;
}

std::vector<std::filesystem::path> CurrentDataItems(const std::filesystem::path& programFolder) {
    std::vector<std::filesystem::path> found;
    std::error_code error;
    for (std::filesystem::directory_iterator it(programFolder, error), end; !error && it != end; it.increment(error)) {
        // Judged by name alone. A link, or a folder bearing an archive's name, is included too;
        // AddItem settles its kind later.
        if (IsDataItemName(PathToUtf8(it->path().filename()))) found.push_back(it->path());
    }
    // Directory iteration has no defined order; sorting keeps copies and restore plans alike from
    // run to run.
    std::sort(found.begin(), found.end());
    return found;
}

std::optional<BackupFailure> LinkLeavingFolder(const std::filesystem::path& programFolder) {
    std::error_code error;
    const std::filesystem::path root = std::filesystem::canonical(programFolder, error);
    if (error) return std::nullopt;
    for (const std::filesystem::path& path : CurrentDataItems(programFolder)) {
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) continue;
        BackupResult<std::filesystem::path> target = FollowLink(path, root);
        // A broken link does not stop a restore; it is moved aside like any other item.
        if (!target && target.failure().problem == BackupProblem::LinkOutside) return target.failure();
    }
    return std::nullopt;
}

}  // namespace brevano
