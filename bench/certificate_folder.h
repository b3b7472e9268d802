// The program folder the certificate benchmarks share: 100 000 generated certificates and
// 100 000 generated patient cards, made when first asked for.
#pragma once

#include <cstdint>
#include <filesystem>

namespace brevano::bench {

inline constexpr std::int32_t kCertificateCards = 100'000;

const std::filesystem::path& CertificatesAndPatients();

}  // namespace brevano::bench
