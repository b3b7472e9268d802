#include "core/stored_text_filter.h"

#include "core/text_codec.h"

namespace brevano {

StoredTextFilter::StoredTextFilter(std::string_view typed) : lowered_(ExactWindows1252(LowerAZ(typed))) {}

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
