/*
 * Returns the computer's NetBIOS name as UTF-8, empty on failure.
 */
#include <windows.h>

#include <array>

#include "backup/backup.h"
#include "core/utf8_path.h"

namespace brevano {

std::string StationName() {
    std::array<wchar_t, MAX_COMPUTERNAME_LENGTH + 1> name{};
    DWORD size = static_cast<DWORD>(name.size());
    if (!::GetComputerNameW(name.data(), &size)) return {};
    // On success size holds the length without the terminator.
    return PathToUtf8(std::filesystem::path(std::wstring(name.data(), size)));
}

}  // namespace brevano
