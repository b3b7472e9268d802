// "Trova" in a list window, with the case folding the searches share (LowerAZ): only the
// letters A to Z change case, every other character (accented letters too) must match exactly.
// Qt-free.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/text_codec.h"
#include "ui/line_list.h"

namespace brevano {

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
