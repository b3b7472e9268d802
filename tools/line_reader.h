// Lines of a C stream read in bounded memory, telling a failed read from the end.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

namespace brevano::tool {

// No valid line of append's input comes near this; a longer one is refused, not held.
inline constexpr std::size_t kMaxLineBytes = std::size_t{1} << 20;

class LineReader {
  public:
    enum class Outcome { Line, TooLong, End, ReadError };

    explicit LineReader(std::FILE* in, std::size_t maxLineBytes = kMaxLineBytes);

    // The next line without its line end ("\n" or "\r\n"), the last one also without it.
    // A line longer than the limit is passed over to its end and reported as TooLong.
    Outcome Next(std::string& line);

  private:
    bool Fill();

    std::FILE* in_;
    std::size_t maxLineBytes_;
    std::vector<char> buffer_;
    std::size_t start_ = 0;
    std::size_t end_ = 0;
    bool failed_ = false;
};

}  // namespace brevano::tool
