// How an archive action reports a failure to its caller: a typed reason, never an exception.
#pragma once

#include <cassert>
#include <optional>
#include <string_view>
#include <utility>
#include <variant>

namespace brevano {

enum class ArchiveFailure {
    Open,          // the file can neither be opened nor created
    Lock,          // another station held the file for longer than we wait
    BadRecordNumber,
    Seek,
    Read,
    Write,
    Sync,
    Close,
};

std::string_view DescribeArchiveFailure(ArchiveFailure failure);

// The one message every window shows for a failed archive action.
inline constexpr std::string_view ArchiveAccessMessage =
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.";

// Shown instead when the failure is another station holding the archive for longer than we wait.
inline constexpr std::string_view ArchiveBusyMessage =
    "Attenzione: l'archivio è in uso da un'altra postazione. Riprovare tra qualche istante.";

// The message a window shows for a failed archive action.
inline constexpr std::string_view ArchiveFailureMessage(ArchiveFailure failure) {
    return failure == ArchiveFailure::Lock ? ArchiveBusyMessage : ArchiveAccessMessage;
}

// A value or the reason there is none.
template <typename T = std::monostate>
class [[nodiscard]] ArchiveResult {
public:
    ArchiveResult() requires std::is_same_v<T, std::monostate> = default;
    ArchiveResult(T value) : state_(std::move(value)) {}
    ArchiveResult(ArchiveFailure failure) : state_(failure) {}

    bool ok() const { return std::holds_alternative<T>(state_); }
    explicit operator bool() const { return ok(); }

    const T& value() const& {
        assert(ok());
        return std::get<T>(state_);
    }
    T& value() & {
        assert(ok());
        return std::get<T>(state_);
    }
    T&& value() && {
        assert(ok());
        return std::get<T>(std::move(state_));
    }
    const T& operator*() const& { return value(); }
    T& operator*() & { return value(); }
    const T* operator->() const { return &value(); }
    T* operator->() { return &value(); }

    ArchiveFailure failure() const {
        assert(!ok());
        return std::get<ArchiveFailure>(state_);
    }

private:
    std::variant<T, ArchiveFailure> state_;
};

using ArchiveStatus = ArchiveResult<>;

}  // namespace brevano
