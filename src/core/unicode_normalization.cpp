/*
 * Brings text into canonical decomposed or composed form and looks up combining classes and base
 * letters by binary search in sorted tables. ComposeNfc first runs Decompose, then joins
 * characters pair by pair through ComposePair. CombiningClass steers both the reordering of marks
 * and the choice of which marks may join a starter. No state is kept between calls.
 */
#include "core/unicode_normalization.h"

#include <algorithm>

#include "core/unicode_tables.h"

namespace brevano::unicode {
namespace {

// Hangul syllables compose and decompose by arithmetic rather than by table.
constexpr char32_t kSyllableBase = 0xAC00;
constexpr char32_t kLeadingBase = 0x1100;
constexpr char32_t kVowelBase = 0x1161;
// One below the first trailing consonant, so that offset 0 can mean a syllable without one.
constexpr char32_t kTrailingBase = 0x11A7;
constexpr char32_t kVowelCount = 21;
constexpr char32_t kTrailingCount = 28;
constexpr char32_t kSyllableCount = 19 * kVowelCount * kTrailingCount;

bool IsSyllable(char32_t cp) { return cp >= kSyllableBase && cp < kSyllableBase + kSyllableCount; }

void AppendDecomposition(char32_t cp, std::u32string& out) {
    if (IsSyllable(cp)) {
        // U+D55C has index 10588: 10588 / 588 = 18 gives U+1112, the remainder 4 / 28 = 0 gives
        // U+1161, and 10588 % 28 = 4 gives U+11AB.
        const char32_t index = cp - kSyllableBase;
        out += kLeadingBase + index / (kVowelCount * kTrailingCount);
        out += kVowelBase + index % (kVowelCount * kTrailingCount) / kTrailingCount;
        if (index % kTrailingCount != 0) out += kTrailingBase + index % kTrailingCount;
        return;
    }
    const auto table = CanonicalDecompositions();
    const auto found = std::lower_bound(table.begin(), table.end(), cp,
                                        [](const Decomposition& d, char32_t c) { return d.codePoint < c; });
    if (found == table.end() || found->codePoint != cp) {
        out += cp;
        return;
    }
    // The table holds single steps, so each part is expanded again until it has no entry: U+1EA4
    // gives U+00C2 and U+0301, and U+00C2 in turn gives A and U+0302.
    AppendDecomposition(found->first, out);
    if (found->second != 0) AppendDecomposition(found->second, out);
}

char32_t ComposeHangul(char32_t first, char32_t second) {
    // A full syllable takes two calls: U+1112 with U+1161 gives U+D558 here, and that with U+11AB
    // gives U+D55C in the branch below.
    if (first >= kLeadingBase && first < kLeadingBase + 19 && second >= kVowelBase &&
        second < kVowelBase + kVowelCount) {
        return kSyllableBase + ((first - kLeadingBase) * kVowelCount + (second - kVowelBase)) * kTrailingCount;
    }
    // Only a syllable without a trailing consonant (remainder 0) can take one, and kTrailingBase
    // itself is excluded because it stands for none.
    if (IsSyllable(first) && (first - kSyllableBase) % kTrailingCount == 0 && second > kTrailingBase &&
        second < kTrailingBase + kTrailingCount) {
        return first + (second - kTrailingBase);
    }
    return 0;
}

}  // namespace

std::uint8_t CombiningClass(char32_t codePoint) {
    const auto table = CombiningClasses();
    // The search finds the first range starting after the code point, so only the range before it
    // can hold it. This needs ranges that are sorted and do not overlap; a code point in a gap
    // gets 0.
    const auto found = std::upper_bound(table.begin(), table.end(), codePoint,
                                        [](char32_t c, const CombiningClassRange& r) { return c < r.first; });
    if (found == table.begin()) return 0;
    const CombiningClassRange& range = *(found - 1);
    return codePoint <= range.last ? range.combiningClass : 0;
}

std::u32string Decompose(std::u32string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (const char32_t cp : text) AppendDecomposition(cp, out);
    // Canonical order: each run of marks sorted by class, marks of one class keeping their order.
    // A sort, not a mark-by-mark insertion, so a long run of marks costs no more than its length.
    const auto isMark = [](char32_t cp) { return CombiningClass(cp) != 0; };
    for (auto run = std::find_if(out.begin(), out.end(), isMark); run != out.end();
         run = std::find_if(run, out.end(), isMark)) {
        const auto end = std::find_if_not(run, out.end(), isMark);
        std::stable_sort(run, end, [](char32_t a, char32_t b) { return CombiningClass(a) < CombiningClass(b); });
        run = end;
    }
    return out;
}

char32_t ComposePair(char32_t first, char32_t second) {
    if (const char32_t hangul = ComposeHangul(first, second)) return hangul;
    const auto table = Compositions();
    // The key is the pair, so the table must be ordered by second within equal first, not by first
    // alone.
    const auto found = std::lower_bound(table.begin(), table.end(), std::pair{first, second},
                                        [](const Composition& c, const std::pair<char32_t, char32_t>& key) {
                                            return std::pair{c.first, c.second} < key;
                                        });
    return found != table.end() && found->first == first && found->second == second ? found->composite : 0;
}

std::u32string ComposeNfc(std::u32string_view text) {
    const std::u32string decomposed = Decompose(text);
    std::u32string out;
    out.reserve(decomposed.size());
    constexpr std::size_t kNoStarter = std::u32string::npos;
    std::size_t starter = kNoStarter;
    std::uint8_t lastClass = 0;
    for (const char32_t cp : decomposed) {
        const std::uint8_t cc = CombiningClass(cp);
        // A mark joins the starter unless a mark of the same or a higher class stands between.
        const bool adjacent = starter != kNoStarter && out.size() == starter + 1;
        // For a, U+0327 (class 202), U+0301 (class 230), the first mark finds no composite and is
        // kept; 202 < 230 still lets the second join, giving U+00E1, U+0327. An adjacent character
        // may join even with class 0, which Hangul vowels and trailing consonants need.
        if (adjacent || (starter != kNoStarter && lastClass != 0 && lastClass < cc)) {
            if (const char32_t composite = ComposePair(out[starter], cp)) {
                out[starter] = composite;
                // A mark that was absorbed leaves lastClass alone, as it no longer stands between
                // the starter and later marks.
                continue;
            }
        }
        // Taken before the append, so it is the index cp is about to get in out.
        if (cc == 0) starter = out.size();
        lastClass = cc;
        out += cp;
    }
    return out;
}

char32_t BaseLetterOf(char32_t codePoint) {
    const auto table = BaseLetters();
    const auto found = std::lower_bound(table.begin(), table.end(), codePoint,
                                        [](const BaseLetter& b, char32_t c) { return b.codePoint < c; });
    // 0 means the table has no entry; FallbackLetter in the codec then writes its replacement
    // character.
    return found != table.end() && found->codePoint == codePoint ? found->base : 0;
}

}  // namespace brevano::unicode
