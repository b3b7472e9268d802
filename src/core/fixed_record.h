// A record of length-prefixed text fields laid out one after another, described by a table.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/field.h"
#include "core/text_codec.h"

namespace brevano {

struct FieldDefinition {
    std::string_view name;
    std::size_t capacity;
};

template <std::size_t N>
constexpr std::array<std::size_t, N> FieldOffsets(const std::array<FieldDefinition, N>& fields) {
    std::array<std::size_t, N> offsets{};
    std::size_t offset = 0;
    for (std::size_t i = 0; i < N; ++i) {
        offsets[i] = offset;
        offset += fields[i].capacity + 1;
    }
    return offsets;
}

template <std::size_t N>
constexpr std::size_t RecordSize(const std::array<FieldDefinition, N>& fields) {
    std::size_t size = 0;
    for (const FieldDefinition& field : fields) size += field.capacity + 1;
    return size;
}

// The two texts of a yes/no flag, in UTF-8; stored as 02 53 EC and 02 4E 6F.
inline constexpr std::string_view kFlagYes = "S\xC3\xAC";
inline constexpr std::string_view kFlagNo = "No";
inline constexpr std::string_view kStoredFlagYes = "S\xEC";
inline constexpr std::string_view kStoredFlagNo = "No";

// Layout provides: enum Field, kFields (the table), kOffsets, kSize.
template <typename Layout>
class FixedRecord {
public:
    using Field = typename Layout::Field;
    static constexpr std::size_t kSize = Layout::kSize;
    static constexpr std::size_t kFieldCount = Layout::kFields.size();

    static constexpr const FieldDefinition& Definition(Field field) {
        return Layout::kFields[static_cast<std::size_t>(field)];
    }

    std::string Text(Field field) const { return DecodeField(FieldBytes(field)); }
    void SetText(Field field, std::string_view utf8Text) { EncodeFieldInto(utf8Text, FieldBytes(field)); }

    // true for "Sì", false for "No", nothing for any other text. Read on the stored bytes: a
    // list tests a flag of every record.
    std::optional<bool> Flag(Field field) const {
        const std::string_view stored = TrimBlanks(StoredBytes(FieldBytes(field)));
        if (stored == kStoredFlagYes) return true;
        if (stored == kStoredFlagNo) return false;
        return std::nullopt;
    }
    void SetFlag(Field field, bool yes) { SetText(field, yes ? kFlagYes : kFlagNo); }

    std::span<const char> FieldBytes(Field field) const {
        const auto i = static_cast<std::size_t>(field);
        return std::span<const char>(bytes_).subspan(Layout::kOffsets[i], Layout::kFields[i].capacity + 1);
    }
    std::span<char> FieldBytes(Field field) {
        const auto i = static_cast<std::size_t>(field);
        return std::span<char>(bytes_).subspan(Layout::kOffsets[i], Layout::kFields[i].capacity + 1);
    }

    std::span<const char, kSize> Bytes() const { return bytes_; }
    std::span<char, kSize> Bytes() { return bytes_; }

    friend bool operator==(const FixedRecord&, const FixedRecord&) = default;

private:
    std::array<char, kSize> bytes_{};
};

// Field lookup by its name in the table, for tools that speak field names.
template <typename Layout>
std::optional<typename Layout::Field> FieldByName(std::string_view name) {
    for (std::size_t i = 0; i < Layout::kFields.size(); ++i) {
        if (Layout::kFields[i].name == name) return static_cast<typename Layout::Field>(i);
    }
    return std::nullopt;
}

}  // namespace brevano
