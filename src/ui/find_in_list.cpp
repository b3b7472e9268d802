#include "ui/find_in_list.h"

#include <algorithm>

namespace brevano {

bool ContainsLowered(std::string_view text, std::string_view loweredPart) {
    if (loweredPart.empty()) return false;
    return std::ranges::search(text, loweredPart, [](char a, char b) { return LowerAZ(a) == b; }).begin() != text.end();
}

std::size_t ListFinder::Find(const LineList& lines, std::ptrdiff_t selected, std::string_view findText) {
    const std::size_t count = lines.size();
    std::size_t current = selected < 0 ? 0 : static_cast<std::size_t>(selected);
    const std::string lowered = LowerAZ(findText);
    // A new text tests the first item first; the same text tests the selected item last.
    const std::size_t start = lowered == lastFindText_ ? current + 1 : 0;
    lastFindText_ = lowered;
    for (std::size_t step = 0; step < count; ++step) {
        const std::size_t index = (start + step) % count;
        if (ContainsLowered(lines[index], lowered)) return index;
    }
    return current;
}

}  // namespace brevano
