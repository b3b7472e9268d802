// Canonical composition (NFC) and the pieces of it the codec's letter fallback uses.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brevano::unicode {

// 0 for a starter, the canonical combining class of a combining mark otherwise.
std::uint8_t CombiningClass(char32_t codePoint);

// Full canonical decomposition in canonical order (NFD).
std::u32string Decompose(std::u32string_view text);

// Canonical composition (NFC).
std::u32string ComposeNfc(std::u32string_view text);

// The primary composite of first followed by second, or 0 when they do not compose.
char32_t ComposePair(char32_t first, char32_t second);

// The plain Latin letter a letter without decomposition is drawn on (L with stroke: L), or 0.
char32_t BaseLetterOf(char32_t codePoint);

}  // namespace brevano::unicode
