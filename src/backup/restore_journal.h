// A restore that a crash interrupts is finished later, never left half done. Before it moves
// anything, a restore writes into the program folder which data items go where, and holds
// that journal locked while it works. Whoever finds a journal that nobody holds (the program
// at its start, the tool at each command) completes those moves, so the folder ends wholly
// restored, never a mix of old and new data. Completing, not undoing: stations may already
// have saved into the restored archives, and what the restore replaced is kept either way.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/native_file.h"

namespace brevano {

// The moves of one restore; every name is of an entry directly in the program folder, or
// directly in the staging or kept folder.
struct RestorePlan {
    std::filesystem::path staging;                // where the copy's data waits, checked whole
    std::filesystem::path kept;                   // where the replaced data goes
    std::vector<std::filesystem::path> replaced;  // the data items in the program folder before
    std::vector<std::filesystem::path> restored;  // the items of staging

    bool operator==(const RestorePlan&) const = default;
};

std::string SerializeRestorePlan(const RestorePlan& plan);
// Nothing for text that is not a whole plan.
std::optional<RestorePlan> ParseRestorePlan(std::string_view text);

// The journal of a restore under way, held locked until End.
class RestoreJournal {
public:
    // Written whole (a temporary file, flushed, renamed) and locked before it bears the
    // journal's name, so no one takes a journal being written for an interrupted one. Fails
    // when a journal is there already.
    static std::optional<RestoreJournal> Begin(const std::filesystem::path& programFolder, const RestorePlan& plan);
    // The restore is complete, or wholly undone: the journal goes.
    bool End();

private:
    RestoreJournal(std::filesystem::path path, NativeFile file) : path_(std::move(path)), file_(std::move(file)) {}
    std::filesystem::path path_;
    NativeFile file_;
};

// name in folder, or name_2, name_3, ... when taken (a link that leads nowhere takes it too).
std::filesystem::path FreeNameIn(const std::filesystem::path& folder, const std::filesystem::path& name);

std::filesystem::path RestoreJournalPath(const std::filesystem::path& programFolder);

// Moves a file or folder, as every step of a restore does; false when it did not move.
bool MoveRestoreItem(const std::filesystem::path& from, const std::filesystem::path& to);

// The program folder's archives and the settings lock, opened and held under their exclusive
// locks for this object's life, so no station reads or writes them while they are exchanged;
// a station that waited finds the new files once they are let go. A settings lock file that
// taking the locks made goes again, under its own lock: one that waited for it takes anew.
class ProgramDataLocks {
public:
    explicit ProgramDataLocks(const std::filesystem::path& programFolder);
    ~ProgramDataLocks();
    ProgramDataLocks(const ProgramDataLocks&) = delete;
    ProgramDataLocks& operator=(const ProgramDataLocks&) = delete;

    // False when a lock could not be had in time; then nothing is held.
    bool Held() const { return held_; }

private:
    std::filesystem::path settingsLock_;
    bool madeSettingsLock_ = false;
    bool held_ = false;
    std::vector<NativeFile> files_;
};

enum class InterruptedRestore {
    None,       // no journal
    Completed,  // an interrupted restore was completed now
    Running,    // a restore is under way (maybe on another station): left alone
    Failed,     // one was found but could not be completed; the journal stays for another try
};

// Completes the restore of programFolder that a journal left nobody holds describes: what is
// left of the replaced data moves into the kept folder, then what is left in staging into the
// program folder; anything found in the way is moved into the kept folder too, never deleted.
InterruptedRestore FinishInterruptedRestore(const std::filesystem::path& programFolder);

}  // namespace brevano
