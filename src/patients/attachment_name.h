// How an attached file is named in the attachment folder, so that the name the card stores
// always names the copied file. Qt-free, UTF-8.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace brevano {

// The name a chosen file is copied under and the card stores: the archive's own form of the
// chosen name (a letter without a Latin form as "_", never "?"), without folder separators,
// and no longer than the slot, its extension kept.
std::string AttachmentName(std::string_view chosenName);

// The first of name's numbered forms, "referto (2).pdf", "referto (3).pdf" and so on, that
// taken refuses: no longer than the slot, the stem giving way and the extension kept. name is
// one AttachmentName gives.
std::string FreeAttachmentName(std::string_view name, const std::function<bool(const std::string&)>& taken);

// The form in which two names are compared: the systems that share the folder may read
// "Referto.pdf" and "referto.pdf" as one file.
std::string AttachmentKey(std::string_view name);

// Whether a stored name names a file directly inside the attachment folder: one plain name,
// no folder separator, no drive, not "." or ".." (nor any other name of dots and blanks).
bool IsPlainFileName(std::string_view storedName);

}  // namespace brevano
