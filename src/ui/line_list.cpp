#include "ui/line_list.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <iterator>
#include <mutex>

#include "core/text_codec.h"
#include "ui/list_order.h"

namespace brevano {
namespace {

constexpr std::size_t kBlockBytes = std::size_t{1} << 20;

// Blocks of lists let go are kept for the next list, up to a limit: memory fresh from the
// system costs a page fault every few kilobytes, a fifth of a 100 000-line search.
class SpareBlocks {
  public:
    char* Take() {
        const std::scoped_lock lock(mutex_);
        if (spare_.empty()) return new char[kBlockBytes];
        char* block = spare_.back();
        spare_.pop_back();
        return block;
    }
    void Give(char* block) {
        const std::scoped_lock lock(mutex_);
        if (spare_.size() < kKept) {
            spare_.push_back(block);
        } else {
            delete[] block;
        }
    }

  private:
    static constexpr std::size_t kKept = 32;
    std::mutex mutex_;
    std::vector<char*> spare_;
};

SpareBlocks& Spare() {
    static auto* spare = new SpareBlocks;  // never destroyed: lists may outlive static objects
    return *spare;
}

}  // namespace

void LineList::GiveBack::operator()(char* block) const { Spare().Give(block); }

LineList::LineList(std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) Add(line);
}

void LineList::Add(std::string_view line) {
    if (line.empty()) {
        lines_.emplace_back();
        return;
    }
    if (line.size() > kBlockBytes) {
        // A line longer than a block has a text of its own.
        long_.emplace_back(line);
        lines_.emplace_back(long_.back());
        Measure(line);
        return;
    }
    char* const start = RoomFor(line.size());
    std::memcpy(start, line.data(), line.size());
    Written(start, start + line.size());
}

char* LineList::RoomFor(std::size_t bytes) {
    asked_ = bytes;
    if (bytes > kBlockBytes) {
        building_.resize(bytes);
        return building_.data();
    }
    if (bytes > roomInLastBlock_) {
        blocks_.emplace_back(Spare().Take());
        next_ = blocks_.back().get();
        roomInLastBlock_ = kBlockBytes;
    }
    return next_;
}

void LineList::Written(char* start, const char* end) {
    const auto size = static_cast<std::size_t>(end - start);
    // Past the room asked for, the writer went over whatever followed: stop rather than list it.
    if (size > asked_) std::terminate();
    if (start != next_) {
        // Written aside, for it might not have fitted in a block.
        building_.resize(size);
        Add(building_);
        return;
    }
    lines_.emplace_back(start, size);
    Measure(lines_.back());
    next_ += size;
    roomInLastBlock_ -= size;
}

// A line of no more bytes than the longest has characters cannot be longer, so most lines are
// not looked into.
void LineList::Measure(std::string_view line) {
    if (line.size() > longest_) longest_ = std::max(longest_, Utf8Characters(line));
}

void LineList::Append(LineList&& later) {
    longest_ = std::max(longest_, later.longest_);
    lines_.insert(lines_.end(), later.lines_.begin(), later.lines_.end());
    std::ranges::move(later.blocks_, std::back_inserter(blocks_));
    // A text longer than a block keeps its characters where they are when moved.
    std::ranges::move(later.long_, std::back_inserter(long_));
    later = LineList();
}

void LineList::SortWithoutRegardToCase() { brevano::SortWithoutRegardToCase(lines_); }

}  // namespace brevano
