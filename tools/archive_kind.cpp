/*
 * Translates between archive kinds, their command-line names and their fixed file names, with all
 * three lookups reading the one table kKinds. Kind names must match exactly, file names without
 * regard to ASCII case.
 */
#include "archive_kind.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/utf8_path.h"

namespace brevano::tool {
namespace {

struct KindEntry {
    ArchiveKind kind;
    std::string_view name;
    std::string_view fileName;
};

constexpr std::array<KindEntry, 2> kKinds = {{
    {ArchiveKind::Patients, "patients", PatientLayout::kFileName},
    {ArchiveKind::Certificates, "certificates", CertificateLayout::kFileName},
}};

// Folds A to Z only, whatever the locale; other bytes, such as those of accented letters in UTF-8,
// must be equal.
bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

std::optional<ArchiveKind> KindNamed(std::string_view name) {
    for (const KindEntry& entry : kKinds) {
        if (entry.name == name) return entry.kind;
    }
    return std::nullopt;
}

std::string_view KindName(ArchiveKind kind) {
    // The result of find is dereferenced unchecked, so every ArchiveKind needs its row in kKinds.
    return std::ranges::find(kKinds, kind, &KindEntry::kind)->name;
}

std::optional<ArchiveKind> KindOfFile(const std::filesystem::path& file) {
    const std::string fileName = PathToUtf8(file.filename());
    for (const KindEntry& entry : kKinds) {
        if (SameIgnoringAsciiCase(fileName, entry.fileName)) return entry.kind;
    }
    return std::nullopt;
}

}  // namespace brevano::tool
