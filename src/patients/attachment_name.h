// How an attached file is named in the attachment folder, so that the name the card stores
// always names the copied file. Qt-free, UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace brevano {

// The name a chosen file is copied under and the card stores: the archive's own form of the
// chosen name (a letter without a Latin form as "_", never "?"), without folder separators,
// and no longer than the slot, its extension kept.
std::string AttachmentName(std::string_view chosenName);

// Whether a stored name names a file directly inside the attachment folder: one plain name,
// no folder separator, no drive, not "." or ".." (nor any other name of dots and blanks).
bool IsPlainFileName(std::string_view storedName);

}  // namespace brevano
