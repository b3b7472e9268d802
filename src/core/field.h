// Length-prefixed text fields: one length byte, then the capacity's worth of Windows-1252 bytes.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace brevano {

// Trims, converts to Windows-1252 and cuts text to the field's capacity, writing the
// length byte and the text into field (capacity + 1 bytes). Unused bytes are zeroed.
void EncodeFieldInto(std::string_view utf8Text, std::span<char> field);

// The capacity + 1 bytes of a field holding utf8Text.
std::string EncodeField(std::string_view utf8Text, std::size_t capacity);

// The Windows-1252 bytes a field holds, untrimmed; a length byte beyond the capacity is read
// as the capacity. Inline: the lists call it for every field of every line.
inline std::string_view StoredBytes(std::span<const char> field) {
    const std::size_t capacity = field.size() - 1;
    const std::size_t length = std::min<std::size_t>(static_cast<unsigned char>(field[0]), capacity);
    return {field.data() + 1, length};
}

// The trimmed UTF-8 text of a field. Bytes after the stored length are ignored, and a length
// byte beyond the capacity is read as the capacity.
std::string DecodeField(std::span<const char> field);

// Appends the decoded text of a field to out; the allocation-free core of DecodeField.
void AppendDecodedField(std::span<const char> field, std::string& out);

}  // namespace brevano
