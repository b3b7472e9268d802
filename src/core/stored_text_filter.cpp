#include "core/stored_text_filter.h"

#include <bit>
#include <cstdint>

#include "core/eight_bytes.h"
#include "core/text_codec.h"

namespace brevano {
namespace {

// The high bit of each byte of word that is zero, and of no other.
std::uint64_t ZeroBytes(std::uint64_t word) {
    constexpr std::uint64_t kLow7 = ~kHighBits;
    return ~(((word & kLow7) + kLow7) | word) & kHighBits;
}

}  // namespace

StoredTextFilter::StoredTextFilter(std::string_view typed) : lowered_(ExactWindows1252(LowerAZ(typed))) {
    if (!lowered_) return;
    // A stored byte with 0x20 set equals a lowered a to z only if it is that letter or its capital.
    for (const char c : *lowered_) folds_.push_back(c >= 'a' && c <= 'z' ? 0x20 : 0);
}

bool StoredTextFilter::HeldAt(std::string_view stored, std::size_t at) const {
    const std::string& part = *lowered_;
    for (std::size_t i = 0; i < part.size(); ++i) {
        if ((static_cast<unsigned char>(stored[at + i]) | folds_[i]) != static_cast<unsigned char>(part[i])) {
            return false;
        }
    }
    return true;
}

bool StoredTextFilter::FoundIn(std::string_view stored) const {
    if (!lowered_ || lowered_->empty() || lowered_->size() > stored.size()) return false;
    const std::string& part = *lowered_;
    const std::size_t lastStart = stored.size() - part.size();
    std::size_t at = 0;
    if constexpr (std::endian::native == std::endian::little) {
        // Eight starts at once, those whose first two bytes match flagged; the second byte of the
        // last start read lies within the field, as every start's whole filter does.
        const std::size_t second = part.size() > 1 ? 1 : 0;
        const std::uint64_t fold0 = kEachByte * folds_[0];
        const std::uint64_t want0 = kEachByte * static_cast<unsigned char>(part[0]);
        const std::uint64_t fold1 = kEachByte * folds_[second];
        const std::uint64_t want1 = kEachByte * static_cast<unsigned char>(part[second]);
        for (; at + 8 <= lastStart + 1; at += 8) {
            std::uint64_t starts = ZeroBytes(((EightBytesAt(stored.data() + at) | fold0) ^ want0) |
                                             ((EightBytesAt(stored.data() + at + second) | fold1) ^ want1));
            for (; starts != 0; starts &= starts - 1) {
                if (HeldAt(stored, at + static_cast<std::size_t>(std::countr_zero(starts)) / 8)) return true;
            }
        }
    }
    for (; at <= lastStart; ++at) {
        if (HeldAt(stored, at)) return true;
    }
    return false;
}

}  // namespace brevano
