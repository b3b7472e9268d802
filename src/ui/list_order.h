// The order of the sorted lists: by their text with A to Z folded to capitals, every other
// byte by its value, a line before its longer copies, equal lines in the order given. Qt-free.
#pragma once

#include <string_view>
#include <vector>

namespace brevano {

void SortWithoutRegardToCase(std::vector<std::string_view>& lines);

}  // namespace brevano
