// The lines of a list window, kept end to end in large blocks: a hundred thousand lines cost a
// few dozen allocations instead of a hundred thousand, and ordering them moves views, not
// texts. Qt-free.
#pragma once

#include <cstddef>
#include <deque>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brevano {

class LineList {
  public:
    LineList() = default;
    LineList(std::initializer_list<std::string_view> lines);
    LineList(LineList&&) noexcept = default;
    LineList& operator=(LineList&&) noexcept = default;

    void Add(std::string_view line);
    // One more line, written in place by write(char* out) -> char* end, which writes at most
    // maxBytes: no scratch text, and no check of the room at every piece.
    template <typename Write>
    void AddWritten(std::size_t maxBytes, Write&& write) {
        char* const start = RoomFor(maxBytes);
        Written(start, write(start));
    }

    // Moves later's lines after these, texts and all; later is left empty.
    void Append(LineList&& later);

    std::size_t size() const { return lines_.size(); }
    bool empty() const { return lines_.empty(); }
    std::string_view operator[](std::size_t index) const { return lines_[index]; }
    // The characters of the longest line, UTF-8 continuation bytes not counted; kept as lines
    // come, by the threads that gather them, so that showing a list need not look at each.
    std::size_t LongestLine() const { return longest_; }
    auto begin() const { return lines_.begin(); }
    auto end() const { return lines_.end(); }

    // A to Z without regard to case, every other byte by its value, a line before its longer
    // copies, equal lines in the order they were added.
    void SortWithoutRegardToCase();

  private:
    // Where a line of at most bytes can be written: the last block, a new one, or building_.
    char* RoomFor(std::size_t bytes);
    void Written(char* start, const char* end);
    void Measure(std::string_view line);

    struct GiveBack {
        void operator()(char* block) const;
    };

    std::vector<std::string_view> lines_;
    // Each block holds whole lines.
    std::vector<std::unique_ptr<char[], GiveBack>> blocks_;
    std::deque<std::string> long_;
    char* next_ = nullptr;
    std::size_t roomInLastBlock_ = 0;
    std::size_t asked_ = 0;  // the room asked for the line being written
    std::size_t longest_ = 0;
    std::string building_;  // a line that might not fit in a block is written here
};

}  // namespace brevano
