// Unicode data the codec needs, generated into unicode_tables.cpp by
// scripts/generate-unicode-tables. Every table is sorted by its first member.
#pragma once

#include <cstdint>
#include <span>

namespace brevano::unicode {

// One step of a canonical decomposition: code point -> first (+ second, 0 for a single one).
struct Decomposition {
    char32_t codePoint;
    char32_t first;
    char32_t second;
};

// A pair that composes (NFC) to one code point.
struct Composition {
    char32_t first;
    char32_t second;
    char32_t composite;
};

struct CombiningClassRange {
    char32_t first;
    char32_t last;
    std::uint8_t combiningClass;
};

// A Latin letter without a decomposition and the plain letter it is drawn on (L with stroke: L).
struct BaseLetter {
    char32_t codePoint;
    char32_t base;
};

std::span<const Decomposition> CanonicalDecompositions();
std::span<const Composition> Compositions();
std::span<const CombiningClassRange> CombiningClasses();
std::span<const BaseLetter> BaseLetters();

}  // namespace brevano::unicode
