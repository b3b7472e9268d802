// A record's line in a list: fixed texts and field columns side by side, then one field whole.
// Qt-free.
#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

#include "core/field.h"
#include "core/one_line.h"

namespace brevano {

template <typename Field>
struct LinePiece {
    std::string_view fixed;  // a fixed text, or
    Field field;             // the field's text, padded or cut to width
    std::size_t width;
};

// The characters the pieces take, before the last field.
template <typename Field, std::size_t N>
constexpr std::size_t ColumnsWidth(const std::array<LinePiece<Field>, N>& pieces) {
    std::size_t width = 0;
    for (const LinePiece<Field>& piece : pieces) width += piece.width == 0 ? piece.fixed.size() : piece.width;
    return width;
}

// Appends the pieces of record, then its field last whole, on one line, straight from the
// stored bytes. Text: std::string or WrittenText.
template <typename Record, typename Field, std::size_t N, typename Text>
void AppendColumnsLine(const Record& record, const std::array<LinePiece<Field>, N>& pieces, Field last, Text& line) {
    for (const LinePiece<Field>& piece : pieces) {
        if (piece.width == 0) {
            line += piece.fixed;
        } else {
            AppendFieldColumn(record.FieldBytes(piece.field), piece.width, line);
        }
    }
    AppendFieldOnOneLine(record.FieldBytes(last), std::numeric_limits<std::size_t>::max(), line);
}

// The most bytes record's line can take: every character of a column, and of the last field,
// at its longest in UTF-8.
template <typename Record, typename Field, std::size_t N>
std::size_t ColumnsLineMostBytes(const Record& record, const std::array<LinePiece<Field>, N>& pieces, Field last) {
    std::size_t bytes = StoredBytes(record.FieldBytes(last)).size() * kMostLineBytesPerStoredByte;
    for (const LinePiece<Field>& piece : pieces) {
        bytes += piece.width == 0 ? piece.fixed.size() : piece.width * kMostLineBytesPerStoredByte;
    }
    return bytes;
}

// Adds record's line to lines (a LineList), written in place.
template <typename Lines, typename Record, typename Field, std::size_t N>
void AddColumnsLine(Lines& lines, const Record& record, const std::array<LinePiece<Field>, N>& pieces, Field last) {
    lines.AddWritten(ColumnsLineMostBytes(record, pieces, last), [&](char* out) {
        WrittenText text{out};
        AppendColumnsLine(record, pieces, last, text);
        return text.end;
    });
}

// The same as a text of its own, in one allocation for nearly every line: room for the last
// field's bytes and a few letters that take more than one byte.
template <typename Record, typename Field, std::size_t N>
std::string ColumnsLine(const Record& record, const std::array<LinePiece<Field>, N>& pieces, Field last) {
    constexpr std::size_t kSlack = 16;
    std::string line;
    line.reserve(ColumnsWidth(pieces) + StoredBytes(record.FieldBytes(last)).size() + kSlack);
    AppendColumnsLine(record, pieces, last, line);
    return line;
}

}  // namespace brevano
