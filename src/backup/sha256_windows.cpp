#include <windows.h>
#include <bcrypt.h>

#include <new>

#include "backup/sha256.h"
#include "backup/sha256_hex.h"

namespace brevano {

struct Sha256::State {
    BCRYPT_HASH_HANDLE hash = nullptr;
};

void Sha256::Free::operator()(State* state) const {
    if (state->hash) BCryptDestroyHash(state->hash);
    delete state;
}

namespace {

// Opened once for the process: opening a provider is the costly step, and it is thread-safe.
BCRYPT_ALG_HANDLE Provider() {
    static const BCRYPT_ALG_HANDLE provider = [] {
        BCRYPT_ALG_HANDLE opened = nullptr;
        return BCRYPT_SUCCESS(BCryptOpenAlgorithmProvider(&opened, BCRYPT_SHA256_ALGORITHM, nullptr, 0)) ? opened
                                                                                                          : nullptr;
    }();
    return provider;
}

}  // namespace

// The system keeps the hash object; it fails only for want of memory, as an allocation does.
Sha256::Sha256() : state_(new State) {
    if (!Provider() || !BCRYPT_SUCCESS(BCryptCreateHash(Provider(), &state_->hash, nullptr, 0, nullptr, 0, 0)))
        throw std::bad_alloc();
}

void Sha256::Update(std::string_view bytes) {
    // One call takes at most 4 GiB.
    constexpr std::size_t kLargest = 0x7fffffff;
    while (!bytes.empty()) {
        const std::size_t part = bytes.size() < kLargest ? bytes.size() : kLargest;
        BCryptHashData(state_->hash, reinterpret_cast<PUCHAR>(const_cast<char*>(bytes.data())),
                       static_cast<ULONG>(part), 0);
        bytes.remove_prefix(part);
    }
}

std::string Sha256::HexDigest() {
    unsigned char digest[32];
    BCryptFinishHash(state_->hash, digest, sizeof digest, 0);
    return HexOf(digest, sizeof digest);
}

}  // namespace brevano
