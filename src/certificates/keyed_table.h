// Values found by a text key in one flat table: the keys share one buffer, and the slots hold
// an index with part of the key's hash, so a scan that looks up a hundred thousand keys
// allocates little and touches an entry only when its hash matches. Entries stay in the order
// they were added. Qt-free.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace brevano {

template <typename Value>
class KeyedTable {
  public:
    struct Entry {
        std::size_t keyStart;
        std::size_t keyLength;
        Value value;
    };

    // The value of key, and whether it was added now (then value-initialised).
    std::pair<Value&, bool> FindOrAdd(std::string_view key) {
        if (2 * (entries_.size() + 1) > slots_.size()) Grow();
        const std::uint32_t hash = HashOf(key);
        const std::size_t slot = SlotOf(key, hash);
        if (slots_[slot] != kFree) return {entries_[static_cast<std::uint32_t>(slots_[slot]) - 1].value, false};
        slots_[slot] = (std::uint64_t{hash} << 32) | (entries_.size() + 1);
        entries_.push_back({keys_.size(), key.size(), Value{}});
        keys_.append(key);
        return {entries_.back().value, true};
    }

    // Nothing when key was never added.
    Value* Find(std::string_view key) {
        if (slots_.empty()) return nullptr;
        const std::uint64_t slot = slots_[SlotOf(key, HashOf(key))];
        return slot == kFree ? nullptr : &entries_[static_cast<std::uint32_t>(slot) - 1].value;
    }

    std::vector<Entry>& Entries() { return entries_; }
    const std::vector<Entry>& Entries() const { return entries_; }
    // Valid until the next key is added.
    std::string_view KeyOf(const Entry& entry) const {
        return std::string_view(keys_).substr(entry.keyStart, entry.keyLength);
    }

  private:
    // A slot: the key's hash in the high half, its entry's index + 1 in the low half.
    static constexpr std::uint64_t kFree = 0;

    static std::uint32_t HashOf(std::string_view key) {
        const auto hash = static_cast<std::uint64_t>(std::hash<std::string_view>{}(key));
        return static_cast<std::uint32_t>(hash ^ (hash >> 32));
    }

    // The slot holding key, or the free slot where it would go.
    std::size_t SlotOf(std::string_view key, std::uint32_t hash) const {
        std::size_t slot = hash & (slots_.size() - 1);
        while (slots_[slot] != kFree && !Holds(slots_[slot], hash, key)) slot = (slot + 1) & (slots_.size() - 1);
        return slot;
    }

    bool Holds(std::uint64_t slot, std::uint32_t hash, std::string_view key) const {
        return static_cast<std::uint32_t>(slot >> 32) == hash &&
               KeyOf(entries_[static_cast<std::uint32_t>(slot) - 1]) == key;
    }

    void Grow() {
        std::vector<std::uint64_t> old = std::move(slots_);
        slots_.assign(old.empty() ? 1024 : 2 * old.size(), kFree);
        for (const std::uint64_t slot : old) {
            if (slot == kFree) continue;
            std::size_t at = (slot >> 32) & (slots_.size() - 1);
            while (slots_[at] != kFree) at = (at + 1) & (slots_.size() - 1);
            slots_[at] = slot;
        }
    }

    std::string keys_;
    std::vector<Entry> entries_;
    std::vector<std::uint64_t> slots_;
};

}  // namespace brevano
