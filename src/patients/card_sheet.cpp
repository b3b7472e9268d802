/*
 * Turns the card's control texts into the printed sheet's values, one per row of kCardSheetRows
 * and in the same order.
 */
#include "patients/card_sheet.h"

#include "core/one_line.h"
#include "core/text_codec.h"

namespace brevano {

std::array<std::string, kCardSheetRows.size()> CardSheetValues(const CardControlText& text) {
    std::array<std::string, kCardSheetRows.size()> values;
    for (std::size_t i = 0; i < kCardSheetRows.size(); ++i) {
        const CardSheetRowDefinition& row = kCardSheetRows[i];
        values[i] = OneLine(TrimBlanks(text(row.control)));
        if (!row.secondControl.empty()) {
            // The separator is added even when a text is empty, so two empty controls leave the
            // separator alone.
            values[i].append(row.separator).append(OneLine(TrimBlanks(text(row.secondControl))));
        }
    }
    return values;
}

std::string CardSheetFootLine(std::string_view date, std::string_view time) {
    return "Stampa eseguita in data " + std::string(date) + " alle ore " + std::string(time);
}

}  // namespace brevano
