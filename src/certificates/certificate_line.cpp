#include "certificates/certificate_line.h"

#include "core/certificate_archive.h"
#include "core/one_line.h"

namespace brevano {
namespace {

struct LinePiece {
    std::string_view fixed;  // a fixed text, or
    CertificateField field;  // the field's text, padded or cut to width
    std::size_t width;
};

// The doctor closes the line, whole.
constexpr std::array<LinePiece, 8> kColumns = {{
    {{}, CertificateField::Paziente, 30},
    {"  Data nascita: ", {}, 0},
    {{}, CertificateField::DataNasc, 10},
    {"  Data ECG: ", {}, 0},
    {{}, CertificateField::DataECG, 10},
    {"  Data emissione: ", {}, 0},
    {{}, CertificateField::Data, 10},
    {"  Medico: ", {}, 0},
}};

// The bytes before the doctor's name.
constexpr std::size_t kFixedWidth = [] {
    std::size_t width = 0;
    for (const LinePiece& piece : kColumns) width += piece.width == 0 ? piece.fixed.size() : piece.width;
    return width;
}();

}  // namespace

// The line is decoded straight into place.
void AppendCertificateLine(const TSchedaCertificato& record, std::string& line) {
    for (const LinePiece& piece : kColumns) {
        if (piece.width == 0) {
            line += piece.fixed;
        } else {
            AppendFieldColumn(record.FieldBytes(piece.field), piece.width, line);
        }
    }
    AppendFieldOnOneLine(record.FieldBytes(CertificateField::Medico), std::string::npos, line);
}

// One allocation, of about the line's size (a few accented letters fit in the slack).
std::string FormatCertificateLine(const TSchedaCertificato& record) {
    constexpr std::size_t kSlack = 8;
    std::string line;
    line.reserve(kFixedWidth + StoredBytes(record.FieldBytes(CertificateField::Medico)).size() + kSlack);
    AppendCertificateLine(record, line);
    return line;
}

CertificateSearch::CertificateSearch(std::span<const std::string> typed) {
    for (std::size_t i = 0; i < kCertificateFilters.size() && i < typed.size(); ++i) {
        Use(kCertificateFilters[i].field, typed[i]);
    }
}

ArchiveStatus SearchCertificates(const std::filesystem::path& programFolder, const CertificateSearch& search,
                                 LineList& lines) {
    const auto visit = [&](std::int32_t, const TSchedaCertificato& record) {
        if (search.Matches(record)) lines.AddBuilt([&](std::string& line) { AppendCertificateLine(record, line); });
        return true;
    };
    return ScanCertificateArchive(programFolder, visit, search.Weight());
}

ArchiveStatus CertificatesToComplete(const std::filesystem::path& programFolder, LineList& lines) {
    return ScanCertificateArchive(programFolder, [&](std::int32_t, const TSchedaCertificato& record) {
        if (record.Flag(CertificateField::Completato) == false) {
            lines.AddBuilt([&](std::string& line) { AppendCertificateLine(record, line); });
        }
        return true;
    });
}

}  // namespace brevano
