/*
 * Builds the one-line text that stands for a patient card and finds the cards behind such a text
 * again. One table of columns feeds both the line added to a list and the line rebuilt from each
 * record for comparison, so the two agree as long as both keep going through it.
 */
#include "patients/summary_line.h"

#include <array>

#include "core/line_columns.h"
#include "core/one_line.h"
#include "core/text_codec.h"
#include "patients/record_search.h"
#include "ui/line_list.h"

namespace brevano {
namespace {

constexpr std::array<LinePiece<PatientField>, 8> kColumns = {{
    {{}, PatientField::Paziente, 26},
    {"  Tel. ", {}, 0},
    {{}, PatientField::Recapito, 15},
    {"  CF: ", {}, 0},
    {{}, PatientField::CodFisc, 16},
    {"  Tessera n. ", {}, 0},
    {{}, PatientField::Tessera, 25},
    {"  ", {}, 0},
}};

// The notes, or the pending questions, close the line whole.
PatientField LastPiece(CardLineKind kind) {
    return kind == CardLineKind::Summary ? PatientField::Note : PatientField::Questioni;
}

}  // namespace

std::string PaddedColumn(std::string_view utf8, std::size_t width) {
    std::string column;
    std::size_t characters = 0;
    for (const char c : OneLine(utf8)) {
        // Width counts characters, not bytes: continuation bytes are copied uncounted, so a cut
        // never splits a character. With width 3, "àbcd" gives "àbc".
        if (!IsUtf8ContinuationByte(c) && characters++ == width) break;
        column += c;
    }
    // After a cut characters stands at width + 1; without the min the unsigned subtraction would
    // wrap to a huge padding.
    column.append(width - std::min(width, characters), ' ');
    return column;
}

void AddCardLine(const TSchedaPaziente& card, CardLineKind kind, LineList& lines) {
    AddColumnsLine(lines, card, kColumns, LastPiece(kind));
}

std::string CardLine(const TSchedaPaziente& card, CardLineKind kind) {
    return ColumnsLine(card, kColumns, LastPiece(kind));
}

ArchiveStatus ForEachCardWithLine(const std::filesystem::path& programFolder, CardLineKind kind, std::string_view line,
                                  const std::function<void(const TSchedaPaziente& card, std::int32_t number)>& found) {
    return ForEachRecordWithLine<PatientLayout>(
        programFolder, line, [kind](const TSchedaPaziente& card) { return CardLine(card, kind); }, found);
}

}  // namespace brevano
