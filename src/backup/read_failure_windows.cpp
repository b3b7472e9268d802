/*
 * Opens the file again, checks its kind and reads one byte, turning the first system error met
 * into English text.
 */
#include <windows.h>

#include <string>

#include "backup/read_failure.h"

namespace brevano {
namespace {

std::string SystemMessage(DWORD code) {
    char* text = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and stores its address in the pointer,
    // hence the cast; LocalFree below must release it. A length of 0 means no message was found,
    // and the number is shown instead.
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
        MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), reinterpret_cast<char*>(&text), 0, nullptr);
    std::string message = length ? std::string(text, length) : "system error " + std::to_string(code);
    LocalFree(text);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' || message.back() == '.'))
        message.pop_back();
    return message;
}

}  // namespace

std::string WhyUnreadable(const std::filesystem::path& file) {
    const HANDLE handle =
        CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return SystemMessage(GetLastError());
    std::string reason = "it changed while it was copied";
    char byte;
    DWORD read = 0;
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        reason = "not a regular file";
    } else if (!ReadFile(handle, &byte, 1, &read, nullptr)) {
        reason = SystemMessage(GetLastError());
    }
    CloseHandle(handle);
    return reason;
}

}  // namespace brevano
