#include "certificates/certificate_line.h"

#include "core/certificate_archive.h"
#include "core/one_line.h"
#include "patients/summary_line.h"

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

}  // namespace

std::string FormatCertificateLine(const TSchedaCertificato& record) {
    std::string line;
    for (const LinePiece& piece : kColumns) {
        line += piece.width == 0 ? std::string(piece.fixed) : PaddedColumn(record.Text(piece.field), piece.width);
    }
    AppendOneLine(record.Text(CertificateField::Medico), line);
    return line;
}

CertificateSearch::CertificateSearch(std::span<const std::string> typed) {
    for (std::size_t i = 0; i < kCertificateFilters.size() && i < typed.size(); ++i) {
        Use(kCertificateFilters[i].field, typed[i]);
    }
}

ArchiveStatus SearchCertificates(const std::filesystem::path& programFolder, const CertificateSearch& search,
                                 std::vector<std::string>& lines) {
    return ScanCertificateArchive(programFolder, [&](std::int32_t, const TSchedaCertificato& record) {
        if (search.Matches(record)) lines.push_back(FormatCertificateLine(record));
        return true;
    });
}

ArchiveStatus CertificatesToComplete(const std::filesystem::path& programFolder, std::vector<std::string>& lines) {
    return ScanCertificateArchive(programFolder, [&](std::int32_t, const TSchedaCertificato& record) {
        if (record.Text(CertificateField::Completato) == kFlagNo) lines.push_back(FormatCertificateLine(record));
        return true;
    });
}

}  // namespace brevano
