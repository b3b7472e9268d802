// Which cards of "Pazienti.pro" list a file of the attachment folder. Qt-free.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_set>

#include "core/archive_result.h"

namespace brevano {

// The names (as AttachmentKey gives them) that the stored cards list in any attachment slot,
// the card numbered own excepted.
ArchiveResult<std::unordered_set<std::string>> AttachmentsOfOtherCards(const std::filesystem::path& programFolder,
                                                                       std::optional<std::int32_t> own);

}  // namespace brevano
