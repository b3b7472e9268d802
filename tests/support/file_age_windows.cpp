/*
 * Sets the last write time of a file or folder through a Win32 handle, which closes itself on
 * return or throw. A failing call becomes a std::system_error with the Windows error code.
 */
#include <windows.h>

#include <cstdint>
#include <memory>
#include <system_error>

#include "support/file_age.h"

namespace brevano::test {

void MakeWrittenHoursAgo(const std::filesystem::path& path, int hours) {
    // Backup semantics open a folder as well as a file.
    std::unique_ptr<void, decltype(&::CloseHandle)> handle(
        ::CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr),
        &::CloseHandle);
    if (handle.get() == INVALID_HANDLE_VALUE) {
        // INVALID_HANDLE_VALUE is not null, so without the release unique_ptr would pass it to
        // CloseHandle.
        handle.release();
        throw std::system_error(static_cast<int>(::GetLastError()), std::system_category(), "open " + path.string());
    }
    FILETIME now;
    ::GetSystemTimeAsFileTime(&now);
    // FILETIME counts 100-nanosecond steps.
    const std::uint64_t ticks = ((std::uint64_t{now.dwHighDateTime} << 32) | now.dwLowDateTime) -
                                std::uint64_t{36'000'000'000} * static_cast<std::uint64_t>(hours);
    // The first cast keeps the low 32 bits, the shift brings down the high ones. An hour is 3,600
    // s times 10,000,000 steps, hence the 36,000,000,000 above.
    const FILETIME written{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
    // The null pointers leave the creation and last access times as they are.
    if (!::SetFileTime(handle.get(), nullptr, nullptr, &written)) {
        throw std::system_error(static_cast<int>(::GetLastError()), std::system_category(), "time " + path.string());
    }
}

}  // namespace brevano::test
