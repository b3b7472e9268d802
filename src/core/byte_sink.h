// Where writers put their bytes, so a test can hand them a sink that fails.
#pragma once

#include <string>
#include <string_view>

namespace brevano {

class ByteSink {
public:
    virtual ~ByteSink() = default;
    // false when the bytes could not be taken; a writer stops at the first failure.
    virtual bool Write(std::string_view bytes) = 0;
};

class StringSink final : public ByteSink {
public:
    bool Write(std::string_view bytes) override {
        text.append(bytes);
        return true;
    }
    std::string text;
};

}  // namespace brevano
