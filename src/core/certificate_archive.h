// "Certificati.pro": the issued certificates, one fixed record each, in the order first saved.
#pragma once

#include <filesystem>

#include "core/certificate_record.h"
#include "core/record_archive.h"

namespace brevano {

using CertificateArchive = RecordArchive<CertificateLayout>;

// Every function here passes straight on to CertificateArchive, so a change to numbering or
// failure handling belongs in RecordArchive.
inline std::filesystem::path CertificateArchivePath(const std::filesystem::path& programFolder) {
    return CertificateArchive::PathIn(programFolder);
}
inline ArchiveResult<CertificateArchive> OpenCertificateArchive(const std::filesystem::path& programFolder,
                                                        ArchiveAccess access) {
    return CertificateArchive::Open(programFolder, access);
}
inline ArchiveResult<std::int32_t> CertificateRecordCount(const CertificateArchive& archive) { return archive.Count(); }
inline ArchiveResult<TSchedaCertificato> ReadCertificateRecord(const CertificateArchive& archive, std::int32_t number) {
    return archive.Read(number);
}
// The archive is a non-const reference, unlike for counting and reading: code holding a const
// archive cannot write or append through these functions.
inline ArchiveStatus WriteCertificateRecord(CertificateArchive& archive, std::int32_t number, const TSchedaCertificato& card) {
    return archive.Write(number, card);
}
// No number goes in; one comes back in the result, whereas WriteCertificateRecord takes it from
// the caller.
inline ArchiveResult<std::int32_t> AppendCertificateRecord(CertificateArchive& archive, const TSchedaCertificato& card) {
    return archive.Append(card);
}
// Closing reports a status, which a destructor could not, so look at it after writing.
inline ArchiveStatus CloseCertificateArchive(CertificateArchive& archive) { return archive.Close(); }

// visit(number, const TSchedaCertificato&) -> bool (false stops the scan).
template <typename Visit>
ArchiveStatus ScanCertificateArchive(const std::filesystem::path& programFolder, Visit&& visit,
                                     VisitWeight weight = VisitWeight::Light) {
    // The scan takes the folder, so the caller needs no open archive of its own.
    return CertificateArchive::Scan(programFolder, std::forward<Visit>(visit), weight);
}

}  // namespace brevano
