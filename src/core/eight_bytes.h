// Bytes looked at eight at a time as one word, as the byte scanners of the lists and searches
// do. Qt-free.
#pragma once

#include <cstdint>
#include <cstring>

namespace brevano {

// One in every byte: times a byte, that byte in every place of the word.
inline constexpr std::uint64_t kEachByte = 0x0101010101010101;
inline constexpr std::uint64_t kHighBits = 0x80 * kEachByte;

// The eight bytes from p, wherever they lie, in the machine's order.
inline std::uint64_t EightBytesAt(const void* p) {
    std::uint64_t word = 0;
    std::memcpy(&word, p, sizeof word);
    return word;
}

}  // namespace brevano
