#include "core/stored_text_filter.h"

#include <algorithm>

#include "core/text_codec.h"

namespace brevano {
namespace {

char LowerAZ(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

StoredTextFilter::StoredTextFilter(std::string_view typed) : lowered_(ExactWindows1252(typed)) {
    if (lowered_) std::ranges::transform(*lowered_, lowered_->begin(), LowerAZ);
}

bool StoredTextFilter::FoundIn(std::string_view stored) const {
    if (!lowered_ || lowered_->empty() || lowered_->size() > stored.size()) return false;
    const std::string_view part = *lowered_;
    const char first = part.front();
    const std::size_t lastStart = stored.size() - part.size();
    for (std::size_t at = 0; at <= lastStart; ++at) {
        if (LowerAZ(stored[at]) != first) continue;
        std::size_t i = 1;
        while (i < part.size() && LowerAZ(stored[at + i]) == part[i]) ++i;
        if (i == part.size()) return true;
    }
    return false;
}

}  // namespace brevano
