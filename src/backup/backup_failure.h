// Why a backup, a verification or a restore did not happen: a kind and the file it concerns.
#pragma once

#include <cassert>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace brevano {

enum class BackupProblem {
    FolderMissing,   // the program folder or the folder of the copy does not exist
    ReadFailed,      // a file of the program folder cannot be read
    ArchiveLocked,   // another station held an archive for longer than we wait
    WriteFailed,     // the copy or a restored file cannot be written (full or read-only)
    Damaged,         // the copy is not a whole Brevano backup
    MoveFailed,      // the current data could not be moved aside
    LinkOutside,     // a data item is a link to something outside the program folder (detail: where)
    LinkBroken,      // a data item is a link that leads nowhere, or back into a folder holding it
    NotCopyable,     // a data item a copy cannot hold as it is: no file or folder, or a name
                     // a restore could not give back (detail: why)
    ArchiveMissing,  // the copy lacks an archive the program folder may have had (detail: its name)
    NoSpace,         // the folder has too little free space for the restored data
};

struct BackupFailure {
    BackupProblem problem;
    std::string subject;  // the file or folder concerned, as the file system names it
    std::string detail;   // what went wrong with it, when known (English, for support staff)
};

// "subject: reason (detail)", in English, as the command-line tool reports it.
std::string DescribeBackupFailure(const BackupFailure& failure);

// A value or the failure that kept it from being.
template <typename T>
class [[nodiscard]] BackupResult {
public:
    BackupResult(T value) : state_(std::move(value)) {}
    BackupResult(BackupFailure failure) : state_(std::move(failure)) {}

    explicit operator bool() const { return std::holds_alternative<T>(state_); }
    const T& operator*() const& {
        assert(*this);
        return std::get<T>(state_);
    }
    T&& operator*() && {
        assert(*this);
        return std::get<T>(std::move(state_));
    }
    const T* operator->() const { return &**this; }
    const BackupFailure& failure() const {
        assert(!*this);
        return std::get<BackupFailure>(state_);
    }

private:
    std::variant<T, BackupFailure> state_;
};

}  // namespace brevano
