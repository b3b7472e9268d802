/*
 * Hashes a buffer already in memory with one Sha256.
 */
#include "backup/sha256.h"

namespace brevano {

std::string Sha256Hex(std::string_view bytes) {
    Sha256 hash;
    hash.Update(bytes);
    return hash.HexDigest();
}

}  // namespace brevano
