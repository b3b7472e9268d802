// SHA-256 of a stream of bytes, as lowercase hex. OpenSSL's, which uses the processor's SHA
// instructions where it has them: a copy hashes every byte twice (written, then read back),
// and a portable implementation made that the larger part of a backup's time.
#pragma once

#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

namespace brevano {

class Sha256 {
public:
    Sha256();
    void Update(std::string_view bytes);
    // The digest of everything given so far; the object is spent afterwards.
    std::string HexDigest();

private:
    struct Free {
        void operator()(evp_md_ctx_st* context) const;
    };
    std::unique_ptr<evp_md_ctx_st, Free> context_;
};

std::string Sha256Hex(std::string_view bytes);

}  // namespace brevano
