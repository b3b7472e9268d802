#include "patients/summary_line.h"

#include <array>
#include <limits>

#include "core/field.h"
#include "core/one_line.h"
#include "patients/record_search.h"

namespace brevano {
namespace {

struct LinePiece {
    std::string_view fixed;  // a fixed text, or
    PatientField field;      // the field's text, padded or cut to width
    std::size_t width;
};

constexpr std::array<LinePiece, 8> kColumns = {{
    {{}, PatientField::Paziente, 26},
    {"  Tel. ", {}, 0},
    {{}, PatientField::Recapito, 15},
    {"  CF: ", {}, 0},
    {{}, PatientField::CodFisc, 16},
    {"  Tessera n. ", {}, 0},
    {{}, PatientField::Tessera, 25},
    {"  ", {}, 0},
}};

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string PaddedColumn(std::string_view utf8, std::size_t width) {
    std::string column;
    std::size_t characters = 0;
    for (const char c : OneLine(utf8)) {
        if (!IsContinuationByte(c) && characters++ == width) break;
        column += c;
    }
    column.append(width - std::min(width, characters), ' ');
    return column;
}

std::span<const char> LastPiece(const TSchedaPaziente& card, CardLineKind kind) {
    return card.FieldBytes(kind == CardLineKind::Summary ? PatientField::Note : PatientField::Questioni);
}

void AppendCardLine(const TSchedaPaziente& card, CardLineKind kind, std::string& line) {
    for (const LinePiece& piece : kColumns) {
        if (piece.width == 0) {
            line += piece.fixed;
        } else {
            AppendFieldColumn(card.FieldBytes(piece.field), piece.width, line);
        }
    }
    // The last piece, whole: the notes, or the pending questions.
    AppendFieldOnOneLine(LastPiece(card, kind), std::numeric_limits<std::size_t>::max(), line);
}

std::string CardLine(const TSchedaPaziente& card, CardLineKind kind) {
    // One allocation for nearly every line: the columns' 110 characters, the last piece's bytes
    // and room for a few letters that take more than one byte.
    std::string line;
    line.reserve(110 + StoredBytes(LastPiece(card, kind)).size() + 16);
    AppendCardLine(card, kind, line);
    return line;
}

ArchiveStatus ForEachCardWithLine(const std::filesystem::path& programFolder, CardLineKind kind, std::string_view line,
                                  const std::function<void(const TSchedaPaziente& card, std::int32_t number)>& found) {
    return ForEachRecordWithLine<PatientLayout>(
        programFolder, line, [kind](const TSchedaPaziente& card) { return CardLine(card, kind); }, found);
}

}  // namespace brevano
