// The fixed-width line that stands for a certificate in the list windows, the six filters of
// the certificate search, and the scans that fill the two lists. Qt-free.
#pragma once

#include <array>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/archive_result.h"
#include "core/certificate_record.h"
#include "patients/record_search.h"
#include "ui/line_list.h"

namespace brevano {

// Added to lines, written in place, or as a text of its own.
void AddCertificateLine(const TSchedaCertificato& record, LineList& lines);
std::string FormatCertificateLine(const TSchedaCertificato& record);

struct CertificateFilterDefinition {
    std::string_view caption;
    std::string_view control;  // the edit, in the order of the Return-key chain
    CertificateField field;    // the record field it is matched against
};

inline constexpr std::array<CertificateFilterDefinition, 6> kCertificateFilters = {{
    {"Paziente:", "txtPaziente", CertificateField::Paziente},
    {"Luogo di nascita:", "txtLuogoNasc", CertificateField::LuogoNasc},
    {"Data di nascita:", "txtDataNasc", CertificateField::DataNasc},
    {"Indirizzo di residenza:", "txtResidenza", CertificateField::Residenza},
    {"Data emissione certificato (gg/mm/aaaa):", "txtData", CertificateField::Data},
    {"Medico certificatore:", "txtMedico", CertificateField::Medico},
}};

class CertificateSearch : public FieldSearch<CertificateLayout> {
  public:
    // typed: the six filters' texts as typed, in the table's order.
    explicit CertificateSearch(std::span<const std::string> typed);
};

// The lines of the matching records, in file order. After a failure of the archive lines
// holds those found before it.
ArchiveStatus SearchCertificates(const std::filesystem::path& programFolder, const CertificateSearch& search,
                                 LineList& lines);

// The lines of the records still to complete (Completato "No"), in file order, with the same
// failure rule.
ArchiveStatus CertificatesToComplete(const std::filesystem::path& programFolder, LineList& lines);

}  // namespace brevano
