// Text that must stay on one line (a one-line field, a list entry, a printed row).
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace brevano {

// Each line break (CR LF, CR, LF, NEL, U+2028, U+2029) as one blank.
std::string OneLine(std::string_view utf8);
void AppendOneLine(std::string_view utf8, std::string& out);

// Appends the decoded, trimmed text of a stored field (see field.h) as AppendOneLine would, cut
// to at most maxCharacters characters; yields the characters appended. Straight from the
// stored bytes, without a decoded copy: the lists build a line for every record of an archive.
std::size_t AppendFieldOnOneLine(std::span<const char> field, std::size_t maxCharacters, std::string& out);

// The field as a column of a fixed-pitch line: on one line, cut or padded with blanks to width
// characters.
void AppendFieldColumn(std::span<const char> field, std::size_t width, std::string& out);

}  // namespace brevano
