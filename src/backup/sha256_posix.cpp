/*
 * Computes SHA-256 through OpenSSL's EVP interface: the constructor starts a digest context,
 * Update feeds it and HexDigest finishes it.
 */
#include "backup/sha256.h"
#include "backup/sha256_hex.h"

#include <openssl/evp.h>

#include <new>

namespace brevano {

struct Sha256::State {
    EVP_MD_CTX* context;
};

void Sha256::Free::operator()(State* state) const {
    // Freeing a null context does nothing, so this also serves when the constructor throws because
    // none was allocated.
    EVP_MD_CTX_free(state->context);
    delete state;
}

// Failing only for want of memory, as an allocation does.
Sha256::Sha256() : state_(new State{EVP_MD_CTX_new()}) {
    if (!state_->context || EVP_DigestInit_ex(state_->context, EVP_sha256(), nullptr) != 1) throw std::bad_alloc();
}

void Sha256::Update(std::string_view bytes) { EVP_DigestUpdate(state_->context, bytes.data(), bytes.size()); }

std::string Sha256::HexDigest() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(state_->context, digest, &length);
    return HexOf(digest, length);
}

}  // namespace brevano
