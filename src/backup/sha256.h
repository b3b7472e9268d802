// SHA-256 of a stream of bytes, as lowercase hex. The system's own (OpenSSL on Linux, CNG on
// Windows), which uses the processor's SHA instructions where it has them: a copy hashes every
// byte twice (written, then read back), and a portable implementation made that the larger
// part of a backup's time.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace brevano {

class Sha256 {
public:
    Sha256();
    void Update(std::string_view bytes);
    // The digest of everything given so far; the object is spent afterwards.
    std::string HexDigest();

private:
    struct State;
    struct Free {
        void operator()(State* state) const;
    };
    std::unique_ptr<State, Free> state_;
};

std::string Sha256Hex(std::string_view bytes);

}  // namespace brevano
