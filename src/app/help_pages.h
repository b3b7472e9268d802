// The texts of the help pages: one table of paragraphs, each page a selection of it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/help_page.h"

namespace brevano {

struct HelpPage {
    std::string_view title;
    std::vector<std::string_view> paragraphs;
};

HelpPage HelpPageOf(HelpTopic topic);

// The two halves of the certificate page's paragraph on validity: the certificate's text, then
// the renewal register. The guide document shows them under headings of their own.
std::string_view ValidityHelp();
std::string_view RenewalRegisterHelp();

// The paragraphs separated by one empty line (CR LF CR LF), none before the first or after the last.
std::string HelpText(const HelpPage& page);

}  // namespace brevano
