/*
 * Renders certificate records as list lines and fills lists with them by scanning the archive. One
 * column table serves both the in-place and the stand-alone form, so the two lay out a record
 * alike. Each scan supplies a callback that tests a record and adds its line to the list handed to
 * it, with LineList::Append for joining lists.
 */
#include "certificates/certificate_line.h"

#include "core/certificate_archive.h"
#include "core/line_columns.h"

namespace brevano {
namespace {

// The name, the birth date and the date of issue first, where the list shows them without
// scrolling; the doctor closes the line, whole.
constexpr std::array<LinePiece<CertificateField>, 8> kColumns = {{
    {{}, CertificateField::Paziente, 24},
    {"  Data nascita: ", {}, 0},
    {{}, CertificateField::DataNasc, 10},
    {"  Data emissione: ", {}, 0},
    {{}, CertificateField::Data, 10},
    {"  Data ECG: ", {}, 0},
    {{}, CertificateField::DataECG, 10},
    {"  Medico: ", {}, 0},
}};

}  // namespace

void AddCertificateLine(const TSchedaCertificato& record, LineList& lines) {
    AddColumnsLine(lines, record, kColumns, CertificateField::Medico);
}

std::string FormatCertificateLine(const TSchedaCertificato& record) {
    // Captions take 16 + 18 + 12 + 10 = 56 characters and the fixed-width fields 24 + 10 + 10 + 10
    // = 54, so the doctor's name starts after 110.
    return ColumnsLine(record, kColumns, CertificateField::Medico);
}

CertificateSearch::CertificateSearch(std::span<const std::string> typed) {
    // Stops at the shorter of the two: filters without a typed text set no condition, and texts
    // past the sixth are ignored.
    for (std::size_t i = 0; i < kCertificateFilters.size() && i < typed.size(); ++i) {
        Use(kCertificateFilters[i].field, typed[i]);
    }
}

ArchiveStatus SearchCertificates(const std::filesystem::path& programFolder, const CertificateSearch& search,
                                 LineList& lines) {
    return CertificateArchive::ScanGathering(
        programFolder, lines,
        [&search](LineList& into, std::int32_t, const TSchedaCertificato& record) {
            if (search.Matches(record)) AddCertificateLine(record, into);
        },
        &LineList::Append);
}

ArchiveStatus CertificatesToComplete(const std::filesystem::path& programFolder, LineList& lines) {
    return CertificateArchive::ScanGathering(
        programFolder, lines,
        [](LineList& into, std::int32_t, const TSchedaCertificato& record) {
            if (record.Flag(CertificateField::Completato) == false) AddCertificateLine(record, into);
        },
        &LineList::Append);
}

}  // namespace brevano
