// Where long backup work tells how far it has come: the number of files done, of all files,
// and the name of the file it works on.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace brevano {

using BackupProgress = std::function<void(std::size_t done, std::size_t total, std::string_view name)>;

}  // namespace brevano
