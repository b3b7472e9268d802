// A search filter looked for in a field's stored bytes, without decoding them: every stored
// byte decodes to a character of its own and only the letters A to Z change case, so the
// typed text, lowered and turned into the code page's bytes, is held by the stored bytes
// exactly when the decoded field, lowered, holds the lowered text. Qt-free.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brevano {

class StoredTextFilter {
  public:
    // typed: UTF-8, blanks included as typed.
    explicit StoredTextFilter(std::string_view typed);

    // Whether stored, a field's Windows-1252 bytes trimmed of blanks, holds the filter with A to
    // Z lowered. An empty filter is held nowhere.
    bool FoundIn(std::string_view stored) const;

  private:
    // Whether the filter is held by stored from byte at on.
    bool HeldAt(std::string_view stored, std::size_t at) const;

    // Nothing when a character has no byte of the code page: no stored field can hold it.
    std::optional<std::string> lowered_;
    // For each byte of the filter, what to set in a stored byte before comparing: 0x20 where
    // the filter has a to z, so that the capital matches too.
    std::vector<unsigned char> folds_;
};

}  // namespace brevano
