/*
 * Converts between UTF-8 text and length-prefixed Windows-1252 fields. EncodeField supplies a
 * buffer to EncodeFieldInto, which does the work; DecodeField likewise wraps AppendDecodedField.
 * Both directions trim blanks.
 */
#include "core/field.h"

#include <algorithm>

#include "core/text_codec.h"

namespace brevano {

void EncodeFieldInto(std::string_view utf8Text, std::span<char> field) {
    const std::size_t capacity = field.size() - 1;
    const std::string bytes = Utf8ToWindows1252(TrimBlanks(utf8Text));
    // Cut after the conversion, when a character is one byte, so none is split.
    const std::size_t kept = std::min(bytes.size(), capacity);
    // A length above 127 may turn negative as a char; StoredBytes reads it back as unsigned.
    field[0] = static_cast<char>(kept);
    std::copy_n(bytes.begin(), kept, field.begin() + 1);
    std::fill(field.begin() + 1 + static_cast<std::ptrdiff_t>(kept), field.end(), '\0');
}

std::string EncodeField(std::string_view utf8Text, std::size_t capacity) {
    std::string field(capacity + 1, '\0');
    EncodeFieldInto(utf8Text, field);
    return field;
}

void AppendDecodedField(std::span<const char> field, std::string& out) {
    AppendWindows1252AsUtf8(TrimBlanks(StoredBytes(field)), out);
}

std::string DecodeField(std::span<const char> field) {
    std::string text;
    AppendDecodedField(field, text);
    return text;
}

}  // namespace brevano
