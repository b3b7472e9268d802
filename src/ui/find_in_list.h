// "Trova" in a list window, and the case folding the searches share: only the letters A to Z
// change case, every other character (accented letters too) must match exactly. Qt-free.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "ui/line_list.h"

namespace brevano {

// text with A to Z lowered; UTF-8 stays valid, since those letters are single bytes.
std::string LowerAZ(std::string_view text);

// Whether text, with A to Z lowered, holds loweredPart anywhere. An empty part is held nowhere.
bool ContainsLowered(std::string_view text, std::string_view loweredPart);

// Remembers the previous find text of one list window.
class ListFinder {
  public:
    // Empties the previous find text, as each showing of a window does.
    void Reset() { lastFindText_.clear(); }

    // FindInList on a list that is not empty: the item to select afterwards. A new find text
    // tests the items from the first; the same text again goes on after the selected item,
    // round from the last to the first. When nothing holds the text the selection stays, the
    // first item standing in for no selection.
    std::size_t Find(const LineList& lines, std::ptrdiff_t selected, std::string_view findText);

  private:
    std::string lastFindText_;
};

}  // namespace brevano
