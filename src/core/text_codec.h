// Conversion between the program's UTF-8 texts and the Windows-1252 bytes of its files.
#pragma once

#include <string>
#include <string_view>

namespace brevano {

// Converts UTF-8 text to Windows-1252; a character the code page lacks (or a malformed
// UTF-8 sequence) becomes '?'.
std::string Utf8ToWindows1252(std::string_view utf8);

// Converts Windows-1252 bytes to UTF-8. The five bytes the code page leaves undefined map to
// the control characters of the same value, as Windows does, so every byte round-trips.
std::string Windows1252ToUtf8(std::string_view bytes);

// Appends the UTF-8 form of bytes to out (the allocation-free core of Windows1252ToUtf8).
void AppendWindows1252AsUtf8(std::string_view bytes, std::string& out);

// Removes characters of code 32 or below from both ends. Works on UTF-8 and on
// Windows-1252 alike, since those codes are single ASCII bytes in both.
std::string_view TrimBlanks(std::string_view text);

}  // namespace brevano
