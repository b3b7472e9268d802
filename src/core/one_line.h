// Text that must stay on one line (a one-line field, a list entry, a printed row).
#pragma once

#include <string>
#include <string_view>

namespace brevano {

// Each line break (CR LF, CR, LF, NEL, U+2028, U+2029) as one blank.
std::string OneLine(std::string_view utf8);
void AppendOneLine(std::string_view utf8, std::string& out);

}  // namespace brevano
