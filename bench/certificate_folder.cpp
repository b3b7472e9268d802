/*
 * Generates both archives on the first call and hands out the same folder until the process ends.
 */
#include "certificate_folder.h"

#include "generated_folder.h"

namespace brevano::bench {

const std::filesystem::path& CertificatesAndPatients() {
    static const GeneratedFolder folder({GeneratedArchive::Certificates, GeneratedArchive::Patients},
                                        kCertificateCards);
    return folder.path();
}

}  // namespace brevano::bench
