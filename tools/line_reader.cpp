/*
 * Splits a C stream into lines through one fixed buffer, of which start_ to end_ is the part not
 * yet used. Next takes bytes from there and calls Fill only when they run out, so a line may span
 * several fills.
 */
#include "line_reader.h"

#include <algorithm>
#include <cstring>

namespace brevano::tool {
namespace {

constexpr std::size_t kBufferBytes = std::size_t{64} << 10;

}  // namespace

LineReader::LineReader(std::FILE* in, std::size_t maxLineBytes)
    : in_(in), maxLineBytes_(maxLineBytes), buffer_(kBufferBytes) {}

bool LineReader::Fill() {
    if (failed_) return false;
    start_ = 0;
    end_ = std::fread(buffer_.data(), 1, buffer_.size(), in_);
    // A failure is remembered, so later calls report it again without reading.
    if (end_ == 0 && std::ferror(in_)) failed_ = true;
    return end_ > 0;
}

LineReader::Outcome LineReader::Next(std::string& line) {
    line.clear();
    bool tooLong = false;
    bool any = false;
    for (;;) {
        if (start_ == end_ && !Fill()) {
            // Checked before any, so a line broken off by a failed read is not handed out as
            // complete.
            if (failed_) return Outcome::ReadError;
            if (!any) return Outcome::End;
            break;  // the last line has no line end
        }
        any = true;
        const char* from = buffer_.data() + start_;
        const auto* newline = static_cast<const char*>(std::memchr(from, '\n', end_ - start_));
        const std::size_t taken = newline ? static_cast<std::size_t>(newline - from) : end_ - start_;
        if (!tooLong && line.size() + taken <= maxLineBytes_ + 1) {  // + 1: room for a '\r' before the '\n'
            line.append(from, taken);
        } else {
            // Stays set until the line end, so the next call starts on a fresh line.
            tooLong = true;
            line.clear();
        }
        start_ += taken;
        if (newline) {
            ++start_;
            break;
        }
    }
    if (tooLong) return Outcome::TooLong;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // With a limit of 10, 11 bytes get this far: ten and a '\r' are accepted, eleven without one
    // are not.
    if (line.size() > maxLineBytes_) {
        line.clear();
        return Outcome::TooLong;
    }
    return Outcome::Line;
}

}  // namespace brevano::tool
