/*
 * Writes a restore's plan to a small text journal, parses it back, and makes the moves an
 * interruption left open. Begin puts the journal in place, End takes it away, and
 * FinishInterruptedRestore picks up one that was left: it locks the journal, reads the plan, takes
 * the data's locks, checks that the journal is still there, makes the moves and then deletes the
 * journal. Progress is not recorded; what remains to do is read from where the items stand, so the
 * same plan can be run again.
 */
#include "backup/restore_journal.h"

#include <algorithm>
#include <sstream>
#include <system_error>

#include "backup/backup_contents.h"
#include "backup/restore_staging.h"
#include "core/file_faults.h"
#include "core/file_replacer.h"
#include "core/record_file.h"
#include "core/utf8_path.h"

namespace brevano {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFirstLine = "Brevano ripristino 1";
constexpr std::string_view kLastLine = "fine";

// Looks at the link itself, not its target, so a link that leads nowhere still counts as taking
// the name.
bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

bool Contains(const std::vector<fs::path>& names, const fs::path& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Every move of the plan not made yet, in the order a restore makes them; run again after any
// interruption, it goes on where the last run stopped.
bool CompleteMoves(const fs::path& programFolder, const RestorePlan& plan) {
    const fs::path staging = programFolder / plan.staging;
    const fs::path kept = programFolder / plan.kept;
    std::error_code error;
    fs::create_directories(kept, error);
    if (error) return false;
    // With A and B replaced and A restored: after a crash between the two moves out, A is no
    // longer in the folder and is skipped, and B still moves. After a crash once the new A is in,
    // A is gone from staging, so the A in the folder is left alone.
    for (const fs::path& item : plan.replaced) {
        // Once the staged item of that name has moved in, the one in the folder is the new one.
        const bool newOneIn = Contains(plan.restored, item) && !Exists(staging / item);
        if (newOneIn || !Exists(programFolder / item)) continue;
        if (!MoveRestoreItem(programFolder / item, FreeNameIn(kept, item))) return false;
    }
    for (const fs::path& item : plan.restored) {
        // An item missing from staging has already moved in.
        if (!Exists(staging / item)) continue;
        // Made by a station since the crash: kept with the replaced data, never lost.
        if (Exists(programFolder / item) && !MoveRestoreItem(programFolder / item, FreeNameIn(kept, item))) return false;
        if (!MoveRestoreItem(staging / item, programFolder / item)) return false;
    }
    // A restore that replaced nothing leaves no empty folder behind.
    if (fs::is_empty(kept, error)) fs::remove(kept, error);
    return true;
}

std::optional<std::string> ReadOpenFile(const NativeFile& file) {
    const std::optional<std::uint64_t> size = file.Size();
    if (!size) return std::nullopt;
    std::string text(static_cast<std::size_t>(*size), '\0');
    if (!file.ReadAt(0, text)) return std::nullopt;
    return text;
}

}  // namespace

std::string SerializeRestorePlan(const RestorePlan& plan) {
    std::string text(kFirstLine);
    text += '\n';
    // One line for each name, the key and the name parted by a tab, as in "staging", tab, folder
    // name.
    const auto line = [&](std::string_view key, const fs::path& name) {
        text.append(key).append("\t").append(PathToUtf8(name)).append("\n");
    };
    line("staging", plan.staging);
    line("kept", plan.kept);
    for (const fs::path& name : plan.replaced) line("replaced", name);
    for (const fs::path& name : plan.restored) line("restored", name);
    text.append(kLastLine).append("\n");
    return text;
}

std::optional<RestorePlan> ParseRestorePlan(std::string_view text) {
    std::istringstream lines{std::string(text)};
    std::string line;
    if (!std::getline(lines, line) || line != kFirstLine) return std::nullopt;
    RestorePlan plan;
    while (std::getline(lines, line)) {
        if (line == kLastLine) {
            // The replaced and restored lists may be empty, but without these two folders no move
            // has a place to start or end.
            if (plan.staging.empty() || plan.kept.empty()) return std::nullopt;
            return plan;
        }
        const std::size_t tab = line.find('\t');
        // A line without a tab, or with nothing after it, makes the whole plan invalid; no line is
        // skipped.
        if (tab == std::string::npos || tab + 1 == line.size()) return std::nullopt;
        const std::string key = line.substr(0, tab);
        const fs::path name = PathFromUtf8(std::string_view(line).substr(tab + 1));
        // Only names of entries directly in a folder: a journal never moves anything elsewhere.
        if (name != name.filename() || name == "." || name == "..") return std::nullopt;
        if (key == "staging") {
            plan.staging = name;
        } else if (key == "kept") {
            plan.kept = name;
        } else if (key == "replaced") {
            plan.replaced.push_back(name);
        } else if (key == "restored") {
            plan.restored.push_back(name);
        } else {
            return std::nullopt;
        }
    }
    return std::nullopt;  // no last line: not whole
}

fs::path FreeNameIn(const fs::path& folder, const fs::path& name) {
    fs::path candidate = folder / name;
    // The number goes after the extension: a taken "a.db" becomes "a.db_2", then "a.db_3".
    for (int suffix = 2; Exists(candidate); ++suffix) {
        candidate = folder / PathFromUtf8(PathToUtf8(name) + "_" + std::to_string(suffix));
    }
    return candidate;
}

fs::path RestoreJournalPath(const fs::path& programFolder) { return programFolder / kRestoreJournalName; }

bool MoveRestoreItem(const fs::path& from, const fs::path& to) {
    // A failure reported here comes before the rename, so the item is still in its old place.
    if (file_faults::Fails(file_faults::Step::Rename)) return false;
    std::error_code error;
    fs::rename(from, to, error);
    return !error;
}

std::optional<RestoreJournal> RestoreJournal::Begin(const fs::path& programFolder, const RestorePlan& plan) {
    const fs::path path = RestoreJournalPath(programFolder);
    // An older journal may describe moves not yet made; replacing it would lose the record of
    // them.
    if (Exists(path)) return std::nullopt;
    const fs::path temporary = programFolder / PathFromUtf8("~brevano-" + std::to_string(CurrentProcessId()) + "-ripristino.tmp");
    std::error_code error;
    fs::remove(temporary, error);  // a leftover of an earlier process of the same number
    std::optional<NativeFile> file = NativeFile::Open(temporary, NativeFile::Mode::CreateNew);
    const std::string text = SerializeRestorePlan(plan);
    // The order matters. Syncing before the rename keeps a crash from leaving the journal's name
    // on partial text, and locking before it means that whoever finds the name finds it held.
    if (!file || !file->WriteAt(0, text) || !file->Sync() ||
        file->TryLock(NativeFile::LockKind::Exclusive) != NativeFile::LockOutcome::Taken ||
        !ReplaceFileByRename(temporary, path)) {
        // Let go before the removal, since Windows can refuse to delete a file that is open.
        file.reset();
        fs::remove(temporary, error);
        return std::nullopt;
    }
    return RestoreJournal(path, *std::move(file));
}

bool RestoreJournal::End() {
    std::error_code error;
    // The name goes while the lock is still held; closing first would let another station take the
    // journal for an interrupted one.
    const bool removed = fs::remove(path_, error);
    file_.Close();
    return removed;
}

// Whether the lock file exists is noted before OpenLocked can create it. This initializer reads
// settingsLock_, so that member must stay declared first.
ProgramDataLocks::ProgramDataLocks(const fs::path& programFolder)
    : settingsLock_(SettingsLockPath(programFolder)), madeSettingsLock_(!Exists(settingsLock_)) {
    ArchiveResult<NativeFile> settings =
        OpenLocked(settingsLock_, NativeFile::Mode::OpenOrCreate, NativeFile::LockKind::Exclusive);
    if (!settings) return;
    files_.push_back(std::move(*settings));
    // The settings lock comes first, then the archives in the list's order; holders that follow
    // one order cannot each wait for a lock the other has.
    for (std::string_view name : kArchiveNames) {
        const fs::path path = programFolder / name;
        // The mode below would create a missing archive as a new file, so absent ones are passed
        // over.
        if (!Exists(path)) continue;
        ArchiveResult<NativeFile> archive = OpenLocked(path, NativeFile::Mode::OpenOrCreate, NativeFile::LockKind::Exclusive);
        if (!archive) {
            // Drops the locks taken so far; held_ stays false, so the destructor leaves the
            // settings lock file in place.
            files_.clear();
            return;
        }
        files_.push_back(std::move(*archive));
    }
    held_ = true;
}

ProgramDataLocks::~ProgramDataLocks() {
    std::error_code ignored;
    // Removed before the files are cleared, so the lock is still held while its name goes.
    if (held_ && madeSettingsLock_) fs::remove(settingsLock_, ignored);
    files_.clear();
}

InterruptedRestore FinishInterruptedRestore(const fs::path& programFolder) {
    const fs::path path = RestoreJournalPath(programFolder);
    if (!Exists(path)) return InterruptedRestore::None;
    // Shared: the restore that writes a journal holds it exclusively; two stations that find
    // the same journal both go on, one after the other under the data's locks.
    std::optional<NativeFile> journal = NativeFile::Open(path, NativeFile::Mode::ReadExisting);
    // The journal can vanish between the check and the open when another station finishes; then
    // there is nothing left to do.
    if (!journal) return Exists(path) ? InterruptedRestore::Failed : InterruptedRestore::None;
    switch (journal->TryLock(NativeFile::LockKind::Shared)) {
        case NativeFile::LockOutcome::Taken: break;
        case NativeFile::LockOutcome::HeldElsewhere: return InterruptedRestore::Running;
        case NativeFile::LockOutcome::Failed: return InterruptedRestore::Failed;
    }
    // Read after the lock is taken, when no restore holds the journal any more.
    const std::optional<std::string> text = ReadOpenFile(*journal);
    const std::optional<RestorePlan> plan = text ? ParseRestorePlan(*text) : std::nullopt;
    if (!plan) return InterruptedRestore::Failed;
    const ProgramDataLocks locks(programFolder);
    if (!locks.Held()) return InterruptedRestore::Failed;
    // Another station completed it while this one waited for the locks.
    if (!journal->IsAt(path)) return InterruptedRestore::None;
    if (!CompleteMoves(programFolder, *plan)) return InterruptedRestore::Failed;
    std::error_code error;
    // The journal goes after the last move and before the staging folder. A crash before this line
    // leaves the journal for another run, which skips the moves already made; a crash after it
    // leaves at most a staging folder whose items have moved out.
    if (!fs::remove(path, error)) return InterruptedRestore::Failed;
    RemoveStagingFolder(programFolder / plan->staging);
    return InterruptedRestore::Completed;
}

}  // namespace brevano
