// SHA-256 of a stream of bytes, as lowercase hex.
#pragma once

#include <array>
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
    alignas(64) std::array<unsigned char, 128> state_;  // holds crypto_hash_sha256_state
};

std::string Sha256Hex(std::string_view bytes);

}  // namespace brevano
