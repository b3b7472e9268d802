// Values found by a text key in one flat table: the keys share one buffer and the slots hold
// indexes, so a scan that looks up a hundred thousand keys allocates little and chases no
// pointers. Entries stay in the order they were added. Qt-free.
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
        std::size_t hash;
        std::size_t keyStart;
        std::size_t keyLength;
        Value value;
    };

    // The value of key, and whether it was added now (then value-initialised).
    std::pair<Value&, bool> FindOrAdd(std::string_view key) {
        if (2 * (entries_.size() + 1) > slots_.size()) Grow();
        const std::size_t hash = std::hash<std::string_view>{}(key);
        std::size_t slot = hash & (slots_.size() - 1);
        for (; slots_[slot] != kFree; slot = (slot + 1) & (slots_.size() - 1)) {
            Entry& entry = entries_[slots_[slot]];
            if (entry.hash == hash && KeyOf(entry) == key) return {entry.value, false};
        }
        slots_[slot] = static_cast<std::uint32_t>(entries_.size());
        entries_.push_back({hash, keys_.size(), key.size(), Value{}});
        keys_.append(key);
        return {entries_.back().value, true};
    }

    // Nothing when key was never added.
    Value* Find(std::string_view key) {
        if (slots_.empty()) return nullptr;
        const std::size_t hash = std::hash<std::string_view>{}(key);
        for (std::size_t slot = hash & (slots_.size() - 1); slots_[slot] != kFree;
             slot = (slot + 1) & (slots_.size() - 1)) {
            Entry& entry = entries_[slots_[slot]];
            if (entry.hash == hash && KeyOf(entry) == key) return &entry.value;
        }
        return nullptr;
    }

    std::vector<Entry>& Entries() { return entries_; }
    const std::vector<Entry>& Entries() const { return entries_; }
    // Valid until the next key is added.
    std::string_view KeyOf(const Entry& entry) const {
        return std::string_view(keys_).substr(entry.keyStart, entry.keyLength);
    }

  private:
    static constexpr std::uint32_t kFree = UINT32_MAX;

    void Grow() {
        slots_.assign(slots_.empty() ? 1024 : 2 * slots_.size(), kFree);
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            std::size_t slot = entries_[i].hash & (slots_.size() - 1);
            while (slots_[slot] != kFree) slot = (slot + 1) & (slots_.size() - 1);
            slots_[slot] = static_cast<std::uint32_t>(i);
        }
    }

    std::string keys_;
    std::vector<Entry> entries_;
    std::vector<std::uint32_t> slots_;  // an index into entries_, or kFree
};

}  // namespace brevano
