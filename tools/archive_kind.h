// Which of the two archives a file holds, and the record layout that goes with it.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <type_traits>

#include "core/certificate_record.h"
#include "core/patient_record.h"

namespace brevano::tool {

enum class ArchiveKind { Patients, Certificates };

// "patients" or "certificates".
std::optional<ArchiveKind> KindNamed(std::string_view name);

std::string_view KindName(ArchiveKind kind);

// By the archive's fixed file name, without regard to case as on Windows.
std::optional<ArchiveKind> KindOfFile(const std::filesystem::path& file);

// Calls use(std::type_identity<Layout>{}) with the record layout of kind.
template <typename Use>
decltype(auto) WithLayout(ArchiveKind kind, Use&& use) {
    if (kind == ArchiveKind::Patients) return use(std::type_identity<PatientLayout>{});
    return use(std::type_identity<CertificateLayout>{});
}

}  // namespace brevano::tool
