// The fixed-width lines that stand for a patient card in the list windows: the summary line
// of the search, and the recontact line, which ends with the pending questions instead of
// the notes. Qt-free.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "core/archive_result.h"
#include "core/patient_record.h"

namespace brevano {

class LineList;

enum class CardLineKind { Summary, Recontact };

// text on one line, followed by blanks, cut to width characters.
std::string PaddedColumn(std::string_view utf8, std::size_t width);

// One line, whatever line breaks the card's texts hold; added to lines, written in place, or
// as a text of its own.
void AddCardLine(const TSchedaPaziente& card, CardLineKind kind, LineList& lines);
std::string CardLine(const TSchedaPaziente& card, CardLineKind kind);

// Every record of the archive whose line, trimmed, equals line trimmed, in file order. A
// failure of the archive stops the scan after the records found before it.
ArchiveStatus ForEachCardWithLine(const std::filesystem::path& programFolder, CardLineKind kind, std::string_view line,
                                  const std::function<void(const TSchedaPaziente& card, std::int32_t number)>& found);

}  // namespace brevano
