#include "ui/list_order.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <system_error>
#include <thread>
#include <string_view>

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
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighBits = 0x80 * kOnes;
    const std::uint64_t low = bytes & ~kHighBits;
    const std::uint64_t fromA = low + (0x80 - 'a') * kOnes;      // high bit: at least 'a'
    const std::uint64_t pastZ = low + (0x80 - 'z' - 1) * kOnes;  // high bit: beyond 'z'
    const std::uint64_t lower = fromA & ~pastZ & ~bytes & kHighBits;
    return bytes - (lower >> 2);
}

// Bytes past the end count as 0, below every byte: a line sorts before its longer copies.
SortKey KeyOf(std::string_view line, std::uint32_t index) {
    std::array<unsigned char, kHeadBytes> head{};
    if (!line.empty()) std::memcpy(head.data(), line.data(), std::min(line.size(), kHeadBytes));
    SortKey key{{}, index};
    for (std::size_t word = 0; word < key.head.size(); ++word) {
        std::uint64_t bytes = 0;
        std::memcpy(&bytes, head.data() + word * 8, sizeof bytes);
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

// Long lists are sorted in two halves at once, on two processor cores, then merged.
constexpr std::size_t kSortedInHalves = 20'000;

template <typename Less>
void SortInHalvesAtOnce(std::span<SortKey> keys, const Less& less) {
    const std::span<SortKey> first = keys.first(keys.size() / 2);
    const std::span<SortKey> second = keys.subspan(first.size());
    std::optional<std::jthread> helper;
    try {
        helper.emplace([&] { std::ranges::sort(first, less); });
    } catch (const std::system_error&) {
        std::ranges::sort(first, less);  // no second thread to be had: one after the other
    }
    std::ranges::sort(second, less);
}

}  // namespace

void SortWithoutRegardToCase(std::vector<std::string_view>& lines) {
    std::vector<SortKey> keys(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) keys[i] = KeyOf(lines[i], static_cast<std::uint32_t>(i));
    const auto less = [&](const SortKey& a, const SortKey& b) {
        if (const int heads = CompareHeads(a, b); heads != 0) return heads < 0;
        if (const int tails = CompareTails(lines[a.index], lines[b.index]); tails != 0) return tails < 0;
        return a.index < b.index;
    };
    std::vector<std::string_view> sorted;
    sorted.reserve(lines.size());
    const auto place = [&](const SortKey& key) { sorted.push_back(lines[key.index]); };
    if (keys.size() < kSortedInHalves) {
        std::ranges::sort(keys, less);
        std::ranges::for_each(keys, place);
    } else {
        SortInHalvesAtOnce(keys, less);
        const auto middle = keys.begin() + static_cast<std::ptrdiff_t>(keys.size() / 2);
        auto a = keys.begin();
        auto b = middle;
        while (a != middle && b != keys.end()) place(less(*b, *a) ? *b++ : *a++);
        std::for_each(a, middle, place);
        std::for_each(b, keys.end(), place);
    }
    lines = std::move(sorted);
}

}  // namespace brevano
