// The text of the user guide "Guida.pdf": its chapters as HTML, built from the help pages and
// a few texts of the guide's own. Pictures of the program's windows appear as
// <img src="finestra:NAME">, NAME one of kGuidePictures.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace brevano {

inline constexpr std::array<std::string_view, 7> kGuidePictures = {
    "password", "avvio", "clienti", "certificati", "scadenze", "esportazione", "backup"};

struct GuideChapter {
    std::string title;  // plain text
    std::string html;
};

std::vector<GuideChapter> GuideChapters();

// The chapters one after the other, each opening a page with its number and title.
std::string GuideBodyHtml(const std::vector<GuideChapter>& chapters);

// text as HTML in Italian typography: apostrophes as ’, quoted words in «», markup escaped.
std::string ItalianHtml(std::string_view text);

}  // namespace brevano
