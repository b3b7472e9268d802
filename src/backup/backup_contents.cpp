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
    bool sharedArchive;
};

// The password file's name belongs to the access window's store; it is data all the same.
constexpr std::array<DataFile, 4> kDataFiles = {{
    {PatientLayout::kFileName, true},
    {CertificateLayout::kFileName, true},
    {kPracticeSettingsFileName, false},
    {"unins000.dll", false},
}};
constexpr std::string_view kAttachmentFolder = "Documenti_Allegati";
constexpr std::string_view kPatientFolderPrefix = "Paziente_";
// What a file being replaced is called until it is renamed over its target.
constexpr std::string_view kTemporaryMark = ".tmp-";

bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsDataFolderName(std::string_view name) {
    return name == kAttachmentFolder ||
           (name.starts_with(kPatientFolderPrefix) && AllDigits(name.substr(kPatientFolderPrefix.size())));
}

const DataFile* DataFileNamed(std::string_view name) {
    const auto found = std::find_if(kDataFiles.begin(), kDataFiles.end(), [&](const DataFile& f) { return f.name == name; });
    return found == kDataFiles.end() ? nullptr : &*found;
}

// "<name>.tmp-<digits>-<digits>-<digits>": left by a replacement that never finished.
bool IsTemporaryName(std::string_view name) {
    const std::size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string_view::npos || mark == 0) return false;
    std::string_view rest = name.substr(mark + kTemporaryMark.size());
    for (int part = 0; part < 3; ++part) {
        const std::size_t dash = rest.find('-');
        if (!AllDigits(rest.substr(0, dash))) return false;
        if ((dash == std::string_view::npos) != (part == 2)) return false;
        if (dash != std::string_view::npos) rest.remove_prefix(dash + 1);
    }
    return true;
}

BackupFailure ReadFailure(const std::filesystem::path& path, const std::error_code& error) {
    return {BackupProblem::ReadFailed, PathToUtf8(path), error.message()};
}

// Adds folder's contents below prefix, sorted by name so copies of one tree list alike.
bool AddFolderContents(const std::filesystem::path& folder, const std::string& prefix,
                       std::vector<BackupItem>& items, BackupFailure& failure) {
    std::error_code error;
    std::vector<std::filesystem::directory_entry> entries;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        entries.push_back(*it);
    }
    if (error) {
        failure = ReadFailure(folder, error);
        return false;
    }
    std::sort(entries.begin(), entries.end());
    for (const auto& entry : entries) {
        const std::string name = PathToUtf8(entry.path().filename());
        if (IsTemporaryName(name) || entry.is_symlink(error)) continue;
        if (entry.is_directory(error)) {
            items.push_back({prefix + name, true, false});
            if (!AddFolderContents(entry.path(), prefix + name + "/", items, failure)) return false;
        } else if (entry.is_regular_file(error)) {
            items.push_back({prefix + name, false, false});
        }
    }
    return true;
}

}  // namespace

bool IsDataItemName(std::string_view name) { return DataFileNamed(name) || IsDataFolderName(name); }

std::string_view TopItemOf(std::string_view entryName) { return entryName.substr(0, entryName.find('/')); }

bool IsRestorableEntryName(std::string_view name) {
    if (name.ends_with('/')) name.remove_suffix(1);
    if (name.empty() || name.find('\\') != std::string_view::npos || name.find(':') != std::string_view::npos)
        return false;
    if (!IsDataItemName(TopItemOf(name))) return false;
    while (!name.empty()) {
        const std::string_view part = name.substr(0, name.find('/'));
        if (part.empty() || part == "." || part == "..") return false;
        name.remove_prefix(std::min(name.size(), part.size() + 1));
    }
    return true;
}

BackupResult<std::vector<BackupItem>> ListBackupItems(const std::filesystem::path& programFolder) {
    std::error_code error;
    if (!std::filesystem::is_directory(programFolder, error)) {
        return BackupFailure{BackupProblem::FolderMissing, PathToUtf8(programFolder), {}};
    }
    std::vector<BackupItem> items;
    BackupFailure failure{};
    for (const std::filesystem::path& path : CurrentDataItems(programFolder)) {
        const std::string name = PathToUtf8(path.filename());
        if (const DataFile* file = DataFileNamed(name)) {
            if (std::filesystem::is_regular_file(path, error)) items.push_back({name, false, file->sharedArchive});
            continue;
        }
        if (!std::filesystem::is_directory(path, error)) continue;
        items.push_back({name, true, false});
        if (!AddFolderContents(path, name + "/", items, failure)) return failure;
    }
    return items;
}

std::vector<std::filesystem::path> CurrentDataItems(const std::filesystem::path& programFolder) {
    std::vector<std::filesystem::path> found;
    std::error_code error;
    for (std::filesystem::directory_iterator it(programFolder, error), end; !error && it != end; it.increment(error)) {
        if (IsDataItemName(PathToUtf8(it->path().filename())) && !it->is_symlink(error)) found.push_back(it->path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace brevano
