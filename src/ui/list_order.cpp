#include "ui/list_order.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>
#include <thread>

#include "core/eight_bytes.h"

namespace brevano {
namespace {

// Each line's first bytes, folded, are packed into integers once, so that most comparisons are
// integer comparisons; only lines that agree on those are compared further.
struct SortKey {
    std::array<std::uint64_t, 6> head;
    std::uint32_t index;
};

constexpr std::size_t kHeadBytes = sizeof(SortKey::head);

unsigned char Folded(char c) {
    return static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
}

// Eight bytes at once: each of a to z loses 0x20, every other byte stays.
std::uint64_t FoldedWord(std::uint64_t bytes) {
    const std::uint64_t low = bytes & ~kHighBits;
    const std::uint64_t fromA = low + (0x80 - 'a') * kEachByte;      // high bit: at least 'a'
    const std::uint64_t pastZ = low + (0x80 - 'z' - 1) * kEachByte;  // high bit: beyond 'z'
    const std::uint64_t lower = fromA & ~pastZ & ~bytes & kHighBits;
    return bytes - (lower >> 2);
}

// Bytes past the end count as 0, below every byte: a line sorts before its longer copies.
SortKey KeyOf(std::string_view line, std::uint32_t index) {
    std::array<unsigned char, kHeadBytes> head{};
    if (!line.empty()) std::memcpy(head.data(), line.data(), std::min(line.size(), kHeadBytes));
    SortKey key{{}, index};
    for (std::size_t word = 0; word < key.head.size(); ++word) {
        const std::uint64_t bytes = EightBytesAt(head.data() + word * 8);
        // The first byte most significant, as the comparison reads it.
        key.head[word] = FoldedWord(std::endian::native == std::endian::little ? __builtin_bswap64(bytes) : bytes);
    }
    return key;
}

// The folded comparison of what follows the heads; bytes that are equal as they stand need no
// folding.
int CompareTails(std::string_view a, std::string_view b) {
    a.remove_prefix(std::min(a.size(), kHeadBytes));
    b.remove_prefix(std::min(b.size(), kHeadBytes));
    while (true) {
        const auto [inA, inB] = std::ranges::mismatch(a, b);
        if (inA == a.end() || inB == b.end()) return static_cast<int>(inB == b.end()) - static_cast<int>(inA == a.end());
        if (Folded(*inA) != Folded(*inB)) return Folded(*inA) < Folded(*inB) ? -1 : 1;
        a.remove_prefix(static_cast<std::size_t>(inA - a.begin()) + 1);
        b.remove_prefix(static_cast<std::size_t>(inB - b.begin()) + 1);
    }
}

int CompareHeads(const SortKey& a, const SortKey& b) {
    for (std::size_t word = 0; word < a.head.size(); ++word) {
        if (a.head[word] != b.head[word]) return a.head[word] < b.head[word] ? -1 : 1;
    }
    return 0;
}

// Long lists are sorted in two halves at once, on two processor cores, and merged from both
// ends at once: the first half of the order from the fronts, the second from the backs.
constexpr std::size_t kSortedInHalves = 20'000;

// Runs first on a second thread and second on this one, both ended on return; one after the
// other when no second thread can be had.
template <typename First, typename Second>
void AtOnce(const First& first, const Second& second) {
    std::optional<std::jthread> helper;
    try {
        helper.emplace(first);
    } catch (const std::system_error&) {
        first();
    }
    second();
}

}  // namespace

void SortWithoutRegardToCase(std::vector<std::string_view>& lines) {
    const std::size_t count = lines.size();
    const auto keys = std::make_unique_for_overwrite<SortKey[]>(count);
    const auto less = [&](const SortKey& a, const SortKey& b) {
        if (const int heads = CompareHeads(a, b); heads != 0) return heads < 0;
        if (const int tails = CompareTails(lines[a.index], lines[b.index]); tails != 0) return tails < 0;
        return a.index < b.index;
    };
    const auto sortPart = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) keys[i] = KeyOf(lines[i], static_cast<std::uint32_t>(i));
        std::sort(keys.get() + from, keys.get() + to, less);
    };
    std::vector<std::string_view> sorted(count);
    if (count < kSortedInHalves) {
        sortPart(0, count);
        for (std::size_t i = 0; i < count; ++i) sorted[i] = lines[keys[i].index];
    } else {
        const std::size_t middle = count / 2;
        AtOnce([&] { sortPart(0, middle); }, [&] { sortPart(middle, count); });
        const SortKey* const first = keys.get();
        const SortKey* const second = keys.get() + middle;
        const SortKey* const end = keys.get() + count;
        // less never ties, the index settling equal lines: each end knows which line comes next.
        const auto fromFronts = [&] {
            const SortKey* a = first;
            const SortKey* b = second;
            for (std::size_t out = 0; out < middle; ++out) {
                const bool takeSecond = a == second || (b != end && less(*b, *a));
                sorted[out] = lines[(takeSecond ? *b++ : *a++).index];
            }
        };
        const auto fromBacks = [&] {
            const SortKey* a = second;
            const SortKey* b = end;
            for (std::size_t out = count; out-- > middle;) {
                const bool takeSecond = b != second && (a == first || !less(b[-1], a[-1]));
                sorted[out] = lines[(takeSecond ? *--b : *--a).index];
            }
        };
        AtOnce(fromFronts, fromBacks);
    }
    lines = std::move(sorted);
}

}  // namespace brevano
